// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/SettledFile.h"

#include "common/platform/FileStamp.h"

#include <QFile>

#include <chrono>
#include <sys/stat.h>
#include <thread>

void WaitUntilSettled(const QString& path)
{
    struct stat status = {};
    // A file that cannot be stat'ed is not waited for. Otherwise the stamp is taken once, then
    // checked every 10 ms for at most 400 rounds, about four seconds.
    if (stat(QFile::encodeName(path).constData(), &status) != 0) {
        return;
    }
    const platform::FileStamp stamp = platform::FileStamp::Of(status);
    for (int i = 0; i < 400 && !stamp.IsSettled(platform::FileClockNow()); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
