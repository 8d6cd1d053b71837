// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/VersionRun.h"

#include "common/platform/StringTable.h"
#include "main/engine/run/CStartProg.h"
#include "resources/MainStringIds.h"

#include <QFileInfo>

#include <thread>

bool IsRunnableProgram(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.isExecutable();
}

std::shared_ptr<THREAD_PARAM> MakeVersionRun(ConversionHost* pHost, const QString& converterPath)
{
    auto run = std::make_shared<THREAD_PARAM>();
    run->command.bOk = true;
    run->command.arguments = QStringList{converterPath, QStringLiteral("-version")};
    run->command.csDisplay = u'"' + converterPath + QStringLiteral("\" -version");
    run->command.csTitle = platform::LoadString(IDS_VERSION_TITLE);
    run->pList = nullptr;
    run->nRow = 0;
    run->pMainDlg = pHost;
    return run;
}

void StartVersionRun(ConversionHost& host, const QString& converterPath)
{
    std::shared_ptr<THREAD_PARAM> run = MakeVersionRun(&host, converterPath);
    // The thread owns its runner and its record; nothing waits for it, and it ends with its run.
    std::thread([run = std::move(run)]() {
        CStartProg runner;
        runner.Run(run, CStartProg::Mode::Version);
    }).detach();
}
