// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/ResourceTables.h"
#include "main/engine/run/PrepareRun.h"
#include "main/input/InputRows.h"
#include "main/profiles/PanelValues.h"
#include "main/settings/AppSettings.h"
#include "main/ui/CDlgOutput.h"
#include "main/ui/WindowHost.h"
#include "resources/dialogs/MainResources.h"
#include "tests/cluster/SlurmTestSupport.h"
#include "tests/engine/run/EngineTestSupport.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

using namespace enginetest;
using namespace slurmtest;

namespace {

// Counts the top-level output windows that are shown; an output window that exists but is hidden
// does not count.
int VisibleOutputWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<CDlgOutput*>(widget) != nullptr && widget->isVisible()) {
            ++count;
        }
    }
    return count;
}

// 500 parallel conversions of tiny files through the real window host: every row ends, no output window
// opens by itself, and a row's window opens on demand with the text of its run.
TEST(SlurmWindows, FiveHundredParallelRunsOpenNoWindowByThemselves)
{
    const QString reason = PrepareLocalCluster();
    if (reason.isEmpty() == false) {
        GTEST_SKIP() << reason.toStdString();
    }
    constexpr int kRows = 500;
    InstallMainStrings();
    ui::InstallResourceTables(MainResourceTables());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    UseSettingsIn(dir.path());
    WriteSetting(settings::kOutPath, dir.filePath(QStringLiteral("aus")));
    WriteSetting(settings::kConverterPath, FfmpegPath());
    WriteSetting(settings::kWithSound, 0);
    // One cluster slot per row, so all 500 steps may run at the same time.
    UseCluster(kRows);

    const QString first = dir.filePath(QStringLiteral("Ton 0.wav"));
    // Only the first input is made with ffmpeg and the other 499 are copies of it; k == 0
    // short-circuits, so the first is never copied onto itself.
    ASSERT_TRUE(MakeMedia(first, QStringLiteral("sine=d=0.1")));
    InputRows rows;
    for (int k = 0; k < kRows; ++k) {
        const QString input = dir.filePath(QStringLiteral("Ton %1.wav").arg(k));
        ASSERT_TRUE(k == 0 || QFile::copy(first, input));
        AddFileRow(rows, input);
    }
    const PanelValues panel = WavPanel();

    // Records message boxes instead of showing them, so the closing summary can be checked without
    // blocking the loop.
    MessageBoxRecorder boxes;
    QWidget mainWindow;
    mainWindow.resize(800, 600);
    mainWindow.show();
    WindowHost host(&mainWindow);
    START_PARAM start;
    ASSERT_TRUE(PrepareRun(host, rows, panel, &start));
    ASSERT_TRUE(host.StartBatch(start, rows));

    int mostVisible = 0;
    const QDeadlineTimer deadline(900000);
    // Events are processed in 50 ms slices for at most 15 minutes; after each slice the visible
    // output windows are counted, and the largest count seen must stay 0.
    while (host.IsBatchActive() && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        mostVisible = std::max(mostVisible, VisibleOutputWindows());
    }
    ASSERT_FALSE(host.IsBatchActive()) << "the batch did not end in time";
    // One more pass handles events queued at the batch's end before the rows and boxes are read.
    QApplication::processEvents();

    EXPECT_EQ(mostVisible, 0);
    int finished = 0;
    for (int row = 0; row < kRows; ++row) {
        finished += rows.Row(row).csStatus == QStringLiteral("Fertig") ? 1 : 0;
    }
    EXPECT_EQ(finished, kRows);
    EXPECT_EQ(boxes.Texts(),
              QStringList{QStringLiteral("500 Datei(en) erfolgreich verarbeitet\n0 Fehler\n0 Datei(en) abgebrochen")});

    // A double click on a row shows its window, with the text its run left.
    ASSERT_TRUE(host.ShowOutputWindow(&rows.Row(123)));
    // The last visible output window found is taken; none was visible before, so it is the one
    // just shown.
    CDlgOutput* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<CDlgOutput*>(widget); window != nullptr && window->isVisible()) {
            shown = window;
        }
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), rows.Row(123).csInputPath);
    ASSERT_GT(shown->GetTextCtrl().GetLineCount(), 2);
    // The window's first line is the srun command line, and it must name this row's own input.
    EXPECT_TRUE(shown->GetTextCtrl().GetLine(0).startsWith(QStringLiteral("/usr/bin/srun --job-name=Kestrix")));
    EXPECT_TRUE(shown->GetTextCtrl().GetLine(0).contains(QStringLiteral("Ton 123.wav")));
    // Closes the window through its close handler so that it does not outlive the test.
    shown->OnCloseRequest();
    QApplication::processEvents();
}

} // namespace
