// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: any argument string is split, and the arguments quoted again by the program's own quoting
// split back into the same list, whatever quotes, backslashes and blanks they hold.
#include "common/platform/ArgumentSplitter.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList arguments = SplitArgumentString(text);

    QStringList quoted;
    for (const QString& argument : arguments) {
        quoted.append(QuoteArgument(argument));
    }
    if (SplitArgumentString(quoted.join(u' ')) != arguments) {
        std::abort();
    }
    // Text without quotes and backslashes splits at blanks and tabs only.
    if (!text.contains(u'"') && !text.contains(u'\\')) {
        QString blanks = text;
        blanks.replace(u'\t', u' ');
        if (blanks.split(u' ', Qt::SkipEmptyParts) != arguments) {
            std::abort();
        }
    }
    return 0;
}
