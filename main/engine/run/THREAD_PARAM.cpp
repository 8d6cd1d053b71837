// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/THREAD_PARAM.h"

#include "main/engine/run/OutputClaim.h"

QStringList RunOwnPaths(const THREAD_PARAM& run)
{
    const QStringList& arguments = run.command.arguments;
    QStringList paths{run.command.csTitle, run.csOutputPath};
    if (run.pClaim) {
        paths.append(run.pClaim->TemporaryPath());
    }
    // The loop starts at 1 to skip the program path. A "-i" that is the last argument has no value
    // after it, so it adds nothing.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-i")) {
            paths.append(arguments[i + 1]);
        }
    }
    // The last argument is taken whenever there is one beyond the program path.
    if (arguments.size() > 1) {
        paths.append(arguments.last());
    }
    // An empty path, such as a missing title or output path, is dropped.
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths;
}
