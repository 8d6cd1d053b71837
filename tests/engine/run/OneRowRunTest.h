// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/run/ConversionHost.h"
#include "main/input/InputRows.h"
#include "tests/engine/run/EngineTestSupport.h"
#include "tests/support/HeadlessHost.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace enginetest {

// Each argument in quotes, joined by blanks: the command line a run's window shows.
inline QString DisplayText(const QStringList& arguments)
{
    QStringList quoted;
    for (const QString& argument : arguments) {
        quoted.append(u'"' + argument + u'"');
    }
    return quoted.join(u' ');
}

// One input row of 1 KB and a window-less host: the ground for single runs of the runner.
class OneRowRunTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        InstallMainStrings();
        ASSERT_TRUE(m_dir.isValid());
        auto row = std::make_unique<EINGABE_DATEN>();
        row->nSizeKB = 1;
        m_rows.Append(std::move(row));
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // A run of the given program on row 0; paths with blanks and quotes must reach the child as they are.
    std::shared_ptr<THREAD_PARAM> MakeRun(const QString& program, const QString& input, const QString& output)
    {
        auto run = std::make_shared<THREAD_PARAM>();
        run->command.arguments = QStringList{program, QStringLiteral("-y"), QStringLiteral("-i"), input, output};
        run->command.csDisplay = DisplayText(run->command.arguments);
        run->command.csTitle = input;
        run->csOutputPath = output;
        run->pList = &m_rows;
        run->nRow = 0;
        run->pMainDlg = &m_host;
        return run;
    }

    QTemporaryDir m_dir;
    HeadlessHost m_host;
    InputRows m_rows;
};

} // namespace enginetest
