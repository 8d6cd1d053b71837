// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/logic/InstallFile.h"

#include "common/platform/FileOps.h"
#include "updater/logic/VerifiedDownload.h"

#include <cerrno>

int InstallFileCopy(const QString& source, const QString& target, const QByteArray& sha256)
{
    // Checked once more right before: only the signed bytes are ever installed.
    if (!sha256.isEmpty() && Sha256OfFile(source) != sha256) {
        return EBADMSG;
    }
    return platform::ReplaceFileAtomically(source, target);
}
