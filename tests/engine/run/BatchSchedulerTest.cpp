// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/BatchScheduler.h"
#include "main/engine/run/AbortedOutput.h"
#include "main/engine/run/OutputClaim.h"
#include "main/engine/run/PrepareRun.h"
#include "main/input/InputRows.h"
#include "main/naming/DateCorrection.h"
#include "main/profiles/PanelValues.h"
#include "main/settings/AppSettings.h"
#include "tests/engine/run/EngineTestSupport.h"
#include "tests/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

using namespace enginetest;

namespace {

const QString kFinished = QStringLiteral("Fertig");
const QString kFailed = QStringLiteral("Fehler");
const QString kAborted = QStringLiteral("Abbruch");

class BatchSchedulerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The main strings are installed first, since the row statuses and message texts the tests
        // compare are the German texts they supply.
        InstallMainStrings();
        ASSERT_TRUE(m_dir.isValid());
        // Settings go to the temporary directory, so each test starts from its own settings, and
        // the relative output folder "out/neu" resolves inside that directory.
        UseSettingsIn(m_dir.path());
        WriteSetting(settings::kOutPath, Path(QStringLiteral("out/neu")));
        // The slot placement check in the five-file test measures offsets from this normal window
        // rectangle.
        m_host.SetNormalWindowRect(SlotRect{100, 80, 1300, 880});
        // Every window the host opens counts as running until its end-of-output arrives.
        m_host.SetWindowOpenedHook([this](const std::shared_ptr<HeadlessOutputSink>&) {
            // This count includes the window that has just opened, so m_nMostRunning ends up as
            // the largest number of conversions that ran at the same time. A test that installs
            // its own hook replaces this counter, and m_nMostRunning then stays 0.
            int running = 0;
            for (const auto& window : m_host.Windows()) {
                running += window->RunFinished() ? 0 : 1;
            }
            m_nMostRunning = std::max(m_nMostRunning, running);
        });
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Starts the batch as "Start" does and serves the UI thread until the scheduler has ended.
    void RunBatch(const START_PARAM& start)
    {
        // Start refuses a job while another batch is running, as the second-start test shows, so a
        // false here means the scheduler was not idle. The wait fails the test if the scheduler
        // has not ended within the limit.
        ASSERT_TRUE(m_scheduler.Start(MakeJob(start, m_rows, m_host)));
        ASSERT_TRUE(m_host.WaitForBatchEnd(30000));
    }

    // A batch of the fake converter: each row's input file names the fake's behaviour.
    START_PARAM FakeStart()
    {
        START_PARAM start;
        // The argument text starts with a blank. In the recorded arguments, -y comes after "-i"
        // and the input path.
        start.command.arguments = ArgumentList::FromText(QStringLiteral(" -y"));
        start.command.csConverterPath = FakeConverterPath();
        return start;
    }

    void AddFakeRow(const QString& behaviour, const QString& name)
    {
        // The fake converter reads the word on the first line of its input file: "ok" finishes,
        // "error" fails, and "silent" keeps running until its window is closed.
        const QString input = Path(name + QStringLiteral(".in"));
        ASSERT_TRUE(WriteTextFile(input, behaviour + u'\n'));
        // Each fake row gets an explicit output path next to its input, so no output name has to
        // be composed.
        AddFileRow(m_rows, input, Path(name + QStringLiteral(".out")));
    }

    QTemporaryDir m_dir;
    HeadlessHost m_host;
    InputRows m_rows;
    // m_scheduler is declared after m_host, so it is built with a host that already exists and is
    // destroyed before that host.
    BatchScheduler m_scheduler{m_host};
    int m_nMostRunning = 0;
};

TEST_F(BatchSchedulerTest, FiveFilesInTwoSlotsWithTheRealConverter)
{
    WriteSetting(settings::kParallel, 2);
    WriteSetting(settings::kConverterPath, FfmpegPath());
    // With a correction of 3600 seconds, each output's modified date is checked against the
    // input's date moved by one hour.
    m_host.State().nCorrectionSeconds = 3600;
    for (int k = 0; k < 5; ++k) {
        const QString input = Path(QStringLiteral("Ton %1.mts").arg(k));
        ASSERT_TRUE(MakeMedia(input, QStringLiteral("sine=f=%1:d=0.3").arg(300 + 100 * k),
                              {QStringLiteral("-f"), QStringLiteral("mpegts")}));
        AddFileRow(m_rows, input);
    }
    // The WAV panel makes PrepareRun compose each output as "out/neu/<input base name>.wav", for
    // example "Ton 2.mts" becomes "out/neu/Ton 2.wav".
    const PanelValues panel = WavPanel();
    START_PARAM start;
    ASSERT_TRUE(PrepareRun(m_host, m_rows, panel, &start));
    RunBatch(start);

    for (int row = 0; row < 5; ++row) {
        const QString output = Path(QStringLiteral("out/neu/Ton %1.wav").arg(row));
        EXPECT_EQ(m_rows.Row(row).csOutputPath, output);
        EXPECT_EQ(m_rows.Row(row).csStatus, kFinished) << m_host.RowStatusHistory(row).join(u'|').toStdString();
        QStringList statuses = m_host.RowStatusHistory(row);
        // Blank entries in the history are dropped, so the first real status must be "In Arbeit"
        // before the final "Fertig".
        statuses.removeAll(QString());
        EXPECT_EQ(statuses.first(), QStringLiteral("In Arbeit"));
        EXPECT_TRUE(QFile::exists(output));
        EXPECT_TRUE(SameSecond(ModifiedDate(output), CorrectedDate(m_rows.Row(row).dtModified, 3600)));
    }
    // Five rows in two slots must reach two running windows and never three.
    EXPECT_EQ(m_nMostRunning, 2) << "both slots run at once, never more";
    ASSERT_EQ(m_host.Windows().size(), 5u);
    // Rows 1 and 2 go to slots 1 and 2, whichever of their windows opens first.
    SlotRect first;
    SlotRect second;
    for (const auto& window : m_host.Windows()) {
        if (window->Row() == 0) {
            first = window->OpenedAt();
        } else if (window->Row() == 1) {
            second = window->OpenedAt();
        }
    }
    EXPECT_FALSE(first.IsEmpty());
    // The second slot opens 20 to the right of and 40 below the first.
    EXPECT_EQ(second.left - first.left, 20);
    EXPECT_EQ(second.top - first.top, 40);
    EXPECT_EQ(m_host.MessageBoxTexts(),
              QStringList{QStringLiteral("5 Datei(en) erfolgreich verarbeitet\n0 Fehler\n0 Datei(en) abgebrochen")});
    EXPECT_EQ(m_host.MessageBoxes().front().caption, QStringLiteral("Statistik"));
    // 140 is the end sound of a batch without errors; batches with a failed row end with 141.
    EXPECT_EQ(m_host.EndSounds(), QList<int>{140});
    // The overall progress after each reused slot (rows 3 to 5), then the empty text at the end.
    ASSERT_EQ(m_host.StatusBarTexts().size(), 4);
    EXPECT_TRUE(m_host.StatusBarTexts().at(0).contains(QStringLiteral("%, Restzeit (Min:Sek) ")));
    EXPECT_EQ(m_host.StatusBarTexts().last(), QString());
    // The start button is disabled when the batch begins and enabled again when it ends.
    EXPECT_EQ(m_host.StartButtonStates(), (QList<bool>{false, true}));
    EXPECT_EQ(m_host.State().nRunning.load(), 0);
}

TEST_F(BatchSchedulerTest, TheBatchArgumentsReachTheConverterElementByElement)
{
    // Values that a text joined and split again could change: blanks, quotes, backslashes, an empty value.
    const QString title = QStringLiteral("title=Zwei Wörter \"zitiert\" \\");
    const QString folder = QStringLiteral("C:\\Eigene Dateien\\");
    START_PARAM start = FakeStart();
    start.command.arguments.AddWords(u" -metadata");
    start.command.arguments.AddValue(title);
    start.command.arguments.AddWords(u" -metadata");
    start.command.arguments.AddValue(QStringLiteral("comment=") + folder);
    start.command.arguments.AddValue(QString());
    start.command.arguments.AddWords(u" -f wav");
    AddFakeRow(QStringLiteral("ok"), QStringLiteral("zeile"));
    RunBatch(start);

    EXPECT_EQ(m_rows.Row(0).csStatus, kFinished);
    // The fake writes its record through the temporary output, which ends up at csOutputPath. The
    // record has a pid line, then one argument per line, then a final newline that leaves an empty
    // last element.
    QStringList recorded = ReadTextFile(m_rows.Row(0).csOutputPath).split(u'\n');
    ASSERT_GE(recorded.size(), 2);
    EXPECT_TRUE(recorded.takeFirst().startsWith(QStringLiteral("pid=")));
    EXPECT_EQ(recorded.takeLast(), QString());
    // The list must match element by element, so the title with its blanks, quotes and trailing
    // backslash, and the folder ending in a backslash, arrive unchanged. The last argument is the
    // temporary output path, not the final one.
    EXPECT_EQ(recorded, (QStringList{QStringLiteral("-i"), m_rows.Row(0).csInputPath, QStringLiteral("-y"),
                                     QStringLiteral("-metadata"), title, QStringLiteral("-metadata"),
                                     QStringLiteral("comment=") + folder, QStringLiteral("-f"), QStringLiteral("wav"),
                                     TemporaryOutputPath(m_rows.Row(0).csOutputPath)}));
}

TEST_F(BatchSchedulerTest, AStopAfterTheFirstRowLetsItFinishAndStartsNoOther)
{
    WriteSetting(settings::kParallel, 1);
    for (int k = 0; k < 3; ++k) {
        AddFakeRow(QStringLiteral("ok"), QStringLiteral("row%1").arg(k));
    }
    // This hook replaces the running-window counter. It asks for a stop as soon as the first
    // window opens, while row 0 is already started.
    m_host.SetWindowOpenedHook([this](const std::shared_ptr<HeadlessOutputSink>&) { m_scheduler.Stop(); });
    RunBatch(FakeStart());

    EXPECT_EQ(m_rows.Row(0).csStatus, kFinished);
    // Rows that were never started keep an empty status.
    EXPECT_EQ(m_rows.Row(1).csStatus, QString());
    EXPECT_EQ(m_rows.Row(2).csStatus, QString());
    EXPECT_EQ(m_host.Windows().size(), 1u);
    EXPECT_EQ(m_host.MessageBoxTexts(), QStringList{QStringLiteral("1 Datei(en) erfolgreich verarbeitet\n0 Fehler\n0 "
                                                                   "Datei(en) abgebrochen\n\nProgramm abgebrochen")});
}

TEST_F(BatchSchedulerTest, AnImageSeriesWithoutNumbersStopsTheBatchWithOneError)
{
    const QString picture = Path(QStringLiteral("photo.png"));
    ASSERT_TRUE(MakeMedia(picture, QStringLiteral("color=c=red:s=16x16:d=0.04"),
                          {QStringLiteral("-frames:v"), QStringLiteral("1")}));
    AddFileRow(m_rows, picture, Path(QStringLiteral("photo.jpg")));
    AddFakeRow(QStringLiteral("ok"), QStringLiteral("never"));
    START_PARAM start = FakeStart();
    // With the image-series flag set, a picture name without digits is refused before any
    // converter starts.
    start.command.bBildserie = 1;
    RunBatch(start);

    EXPECT_TRUE(m_host.Windows().empty()) << "no file is started";
    // The counters are finished, failed and aborted in that order; here one error and nothing
    // else.
    EXPECT_EQ(RunCounters(m_host), (QList<int>{0, 1, 0}));
    EXPECT_EQ(m_host.EndSounds(), QList<int>{141});
    ASSERT_EQ(m_host.MessageBoxes().size(), 1);
    EXPECT_EQ(m_host.MessageBoxes().front().text,
              QStringLiteral("0 Datei(en) erfolgreich verarbeitet\n1 Fehler\n0 Datei(en) abgebrochen"));
    EXPECT_EQ(m_host.MessageBoxes().front().icon, platform::MsgIcon::Error);
}

TEST_F(BatchSchedulerTest, AFailedRunAndAnAbortedRunLeaveNoFile)
{
    // A negative correction of two hours is set, but a failed or aborted row must leave no output
    // to date.
    m_host.State().nCorrectionSeconds = -7200;
    AddFakeRow(QStringLiteral("error"), QStringLiteral("failed"));
    AddFakeRow(QStringLiteral("silent"), QStringLiteral("aborted"));
    m_host.SetWindowOpenedHook([](const std::shared_ptr<HeadlessOutputSink>& window) {
        if (window->Row() == 1) {
            // Only the silent row is closed by the user, 200 after its window opens; the error row
            // ends by itself.
            QTimer::singleShot(200, [window]() { window->CloseByUser(); });
        }
    });
    RunBatch(FakeStart());

    EXPECT_EQ(m_rows.Row(0).csStatus, kFailed);
    EXPECT_EQ(m_rows.Row(1).csStatus, kAborted);
    for (int row = 0; row < 2; ++row) {
        // The fake wrote its output at its start.
        EXPECT_FALSE(QFile::exists(m_rows.Row(row).csOutputPath)) << row;
        EXPECT_FALSE(QFile::exists(TemporaryOutputPath(m_rows.Row(row).csOutputPath))) << row;
    }
    // One failed and one aborted row still give the error sound 141.
    EXPECT_EQ(RunCounters(m_host), (QList<int>{0, 1, 1}));
    EXPECT_EQ(m_host.EndSounds(), QList<int>{141});

    // The failed run's window stays open after its batch released the slots; closing it now must not touch
    // the released slot record (the sanitizer build would see it).
    const auto failed = std::find_if(m_host.Windows().begin(), m_host.Windows().end(),
                                     [](const auto& window) { return window->Row() == 0; });
    ASSERT_NE(failed, m_host.Windows().end());
    ASSERT_TRUE((*failed)->IsOpen());
    (*failed)->RequestClose();
    EXPECT_FALSE((*failed)->IsOpen());
}

TEST_F(BatchSchedulerTest, AnAbortedRunNeverDeletesItsOwnInput)
{
    // An output composed to the input's own path: aborting must not take the source with it.
    const QString input = Path(QStringLiteral("same.wav"));
    ASSERT_TRUE(WriteTextFile(input, QStringLiteral("silent\n")));
    // Input and output are the same path here.
    AddFileRow(m_rows, input, input);
    // The name is taken (by the input itself): only a row that may replace it runs at all.
    m_rows.Row(0).bOverwrite = true;
    m_host.SetWindowOpenedHook([](const std::shared_ptr<HeadlessOutputSink>& window) {
        QTimer::singleShot(200, [window]() { window->CloseByUser(); });
    });
    RunBatch(FakeStart());
    EXPECT_EQ(m_rows.Row(0).csStatus, kAborted);
    EXPECT_TRUE(QFile::exists(input));
}

TEST(AbortedOutput, OnlyAFileOtherThanTheInputIsDeleted)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in.wav"));
    const QString linked = dir.filePath(QStringLiteral("other name.wav"));
    const QString output = dir.filePath(QStringLiteral("out.wav"));
    ASSERT_TRUE(WriteTextFile(input, QStringLiteral("source")));
    // The link gives the input a second name, and DeleteAbortedOutput must still treat it as the
    // input.
    ASSERT_TRUE(QFile::link(input, linked));
    ASSERT_TRUE(WriteTextFile(output, QStringLiteral("half")));

    EXPECT_FALSE(DeleteAbortedOutput(input, input));
    EXPECT_FALSE(DeleteAbortedOutput(linked, input)) << "another name of the input is the input";
    EXPECT_TRUE(QFile::exists(input));
    // The return value tells whether a file was removed, so a second call on the same path gives
    // false.
    EXPECT_TRUE(DeleteAbortedOutput(output, input));
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_FALSE(DeleteAbortedOutput(output, input)) << "nothing left to delete";
}

TEST_F(BatchSchedulerTest, ASecondStartWhileABatchRunsIsRefused)
{
    AddFakeRow(QStringLiteral("silent"), QStringLiteral("long"));
    m_host.SetWindowOpenedHook([](const std::shared_ptr<HeadlessOutputSink>& window) {
        QTimer::singleShot(200, [window]() { window->CloseByUser(); });
    });
    ASSERT_TRUE(m_scheduler.Start(MakeJob(FakeStart(), m_rows, m_host)));
    // The second job is refused while the first one's silent row is still running. PrepareRun also
    // fails, even with empty panel values.
    EXPECT_FALSE(m_scheduler.Start(MakeJob(FakeStart(), m_rows, m_host)));
    START_PARAM prepared;
    EXPECT_FALSE(PrepareRun(m_host, m_rows, PanelValues{}, &prepared));
    ASSERT_TRUE(m_host.WaitForBatchEnd(30000));
    // The refused start opened no window of its own.
    EXPECT_EQ(m_host.Windows().size(), 1u);
    EXPECT_EQ(m_host.StartButtonStates(), (QList<bool>{false, true}));

    // Once it has ended, the next start goes through and begins with clean counts.
    m_host.ClearBatchEnded();
    // The empty hook stops the user close, so the next run of the row ends by itself.
    m_host.SetWindowOpenedHook({});
    // The row is pointed at an "ok" input, so the second batch finishes it.
    m_rows.Row(0).csInputPath = Path(QStringLiteral("ok.in"));
    ASSERT_TRUE(WriteTextFile(m_rows.Row(0).csInputPath, QStringLiteral("ok\n")));
    RunBatch(FakeStart());
    // The first batch's aborted row is not counted here.
    EXPECT_EQ(RunCounters(m_host), (QList<int>{1, 0, 0}));
}

TEST_F(BatchSchedulerTest, SlotCountsOutsideOneToTenAreClamped)
{
    // A setting of 0 slots is raised to one, so the three rows run one after another.
    WriteSetting(settings::kParallel, 0);
    for (int k = 0; k < 3; ++k) {
        AddFakeRow(QStringLiteral("ok"), QStringLiteral("r%1").arg(k));
    }
    RunBatch(FakeStart());
    EXPECT_EQ(m_nMostRunning, 1);
    EXPECT_EQ(RunCounters(m_host), (QList<int>{3, 0, 0}));

    WriteSetting(settings::kParallel, 50);
    // A setting of 50 slots is cut down to ten.
    EXPECT_EQ(MakeJob(FakeStart(), m_rows, m_host)->nSlots, 10);
}

} // namespace
