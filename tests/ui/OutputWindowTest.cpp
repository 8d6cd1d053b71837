// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs shown in real output windows through the window host: real ffmpeg where it shows the behaviour, the
// fake converter for runs that must be held open.
#include "tests/engine/run/EngineTestSupport.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/ui/UiTestResources.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "main/engine/run/JOB_PARAM.h"
#include "main/engine/run/OutputClaim.h"
#include "main/engine/run/RunOutput.h"
#include "main/engine/run/SlotRect.h"
#include "main/input/InputRows.h"
#include "main/settings/AppSettings.h"
#include "main/ui/CDlgOutput.h"
#include "main/ui/OutputWindowSink.h"
#include "main/ui/SoundPlayer.h"
#include "main/ui/WindowHost.h"
#include "resources/MainIds.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace enginetest;

namespace {

// Runs whole batches through a recording window host and checks what the user sees: the output
// windows, each row's status texts, the start buttons, the status bar and the statistic box at the
// end. Each test gets a settings folder of its own and a shown main window with the two start
// buttons. The host's handlers are wired to member lists that the tests read after the batch.
// RunBatch starts a batch and pumps events until the batch-ended handler fires. RecordingHost
// keeps, for each window it opens, a pointer that turns null on deletion and the place the window
// opened at. These banners sit on the last non-empty line of a finished or failed run's text.
const QString kBanner = QStringLiteral("************** Fertig **************");
const QString kFailedBanner = QStringLiteral("************** Fehler **************");

// The window host with a record of the windows it opened and where each opened.
class RecordingHost : public WindowHost
{
public:
    using WindowHost::WindowHost;

    // Lets the base host make the sink and window, then records them. The static_cast relies on
    // the base host returning an OutputWindowSink, so this recording only works over the real
    // window host.
    std::shared_ptr<IOutputSink> CreateOutputWindow(const std::shared_ptr<THREAD_PARAM>& run,
                                                    bool conversionRun) override
    {
        std::shared_ptr<IOutputSink> sink = WindowHost::CreateOutputWindow(run, conversionRun);
        CDlgOutput* window = static_cast<OutputWindowSink*>(sink.get())->Window();
        windows.append(window);
        // Taken before onOpen runs, so openedAt holds where the host placed the window, not where
        // a callback later moves it.
        openedAt.append(window->normalGeometry());
        if (onOpen) {
            onOpen(window);
        }
        return sink;
    }

    // In opening order; an entry turns null once its window is deleted, which is how tests see
    // that a window closed itself.
    QList<QPointer<CDlgOutput>> windows;
    QList<QRect> openedAt;
    // Optional; called with each new window after its place is recorded, so a test can move or
    // resize it as a user would.
    std::function<void(CDlgOutput*)> onOpen;
};

class OutputWindowTest : public UiTest
{
protected:
    // The main window is shown and exposed before any run, so the host has a real geometry to
    // place output windows against. The handlers only append to member lists, so tests read the
    // whole history once the batch is over.
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        UseSettingsIn(m_folder.path());
        m_main.setWindowTitle(QStringLiteral("Kestrix"));
        m_main.setGeometry(60, 60, 900, 560);
        m_start = new QPushButton(QStringLiteral("Start"), &m_main);
        m_startDialog = new QPushButton(QStringLiteral("Start mit Dialog"), &m_main);
        m_main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_main));
        m_host.SetStartButtons({m_start, m_startDialog});
        m_host.SetStatusBarHandler([this](const QString& text) { m_statusBar.append(text); });
        // For each row change this records the row's status and whether Start was enabled at that
        // moment, so a test can show the buttons were off while rows changed.
        m_host.SetRowStatusHandler([this](InputRows& rows, int row) {
            m_statuses[row].append(rows.Row(row).csStatus);
            m_startEnabledAtRowChange.append(m_start->isEnabled());
        });
        m_host.SetBatchEndedHandler([this]() { m_bBatchEnded = true; });
    }

    // Closes the windows a test left open, such as a failed run's window, then delivers the
    // deferred deletes so they are destroyed before the base teardown.
    void TearDown() override
    {
        for (const QPointer<CDlgOutput>& window : m_host.windows) {
            if (window != nullptr && window->IsOpen()) {
                window->OnCloseRequest();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UiTest::TearDown();
    }

    QString Path(const QString& name) const { return QDir(m_folder.path()).filePath(name); }

    // Written to the settings in the temporary folder, where the host finds the number of runs at
    // a time when a batch starts.
    void SetParallel(int slots) { WriteSetting(settings::kParallel, slots); }

    // Returns false when the host refuses to start. Otherwise it waits up to 60 s for the
    // batch-ended handler, so true means the batch ended within that time.
    bool RunBatch(const QString& converter, const QString& arguments)
    {
        START_PARAM start;
        start.command.arguments = ArgumentList::FromText(arguments);
        start.command.csConverterPath = converter;
        // Reset first, so a second batch in one test waits for its own end and not for the flag
        // left by the first.
        m_bBatchEnded = false;
        if (!m_host.StartBatch(start, m_rows)) {
            return false;
        }
        return QTest::qWaitFor([this]() { return m_bBatchEnded; }, 60000);
    }

    // The window of a row's run, by its title (the input path); parallel runs open theirs in any order.
    CDlgOutput* WindowOf(const QString& inputPath) const
    {
        for (const QPointer<CDlgOutput>& window : m_host.windows) {
            if (window != nullptr && window->windowTitle() == inputPath) {
                return window;
            }
        }
        // Null when no recorded window has that title or the window was already deleted.
        return nullptr;
    }

    // Reads the text view line by line. Text that ends in a line break yields an empty last line,
    // which tests check after the banner.
    static QStringList Lines(CDlgOutput* window)
    {
        QStringList lines;
        for (int i = 0; i < window->GetTextCtrl().GetLineCount(); ++i) {
            lines.append(window->GetTextCtrl().GetLine(i));
        }
        return lines;
    }

    QTemporaryDir m_folder;
    QWidget m_main;
    QPushButton* m_start = nullptr;
    QPushButton* m_startDialog = nullptr;
    // Parented to m_main and declared after it, so it is destroyed before the main window.
    RecordingHost m_host{&m_main};
    InputRows m_rows;
    // Catches every message box the code under test asks for and answers from the queue filled by
    // QueueAnswer. The statistic at a batch's end is one of these boxes.
    MessageBoxRecorder m_boxes;
    QMap<int, QStringList> m_statuses;
    QList<bool> m_startEnabledAtRowChange;
    QStringList m_statusBar;
    bool m_bBatchEnded = false;
};

TEST_F(OutputWindowTest, RealRunsShowTheirTextProgressAndEnd)
{
    ASSERT_TRUE(MakeMedia(Path(QStringLiteral("ton.wav")), QStringLiteral("sine=d=3")));
    ASSERT_TRUE(WriteTextFile(Path(QStringLiteral("kaputt.wav")), QStringLiteral("kein Ton")));
    AddFileRow(m_rows, Path(QStringLiteral("ton.wav")), Path(QStringLiteral("ton_aus.wav")));
    AddFileRow(m_rows, Path(QStringLiteral("kaputt.wav")), Path(QStringLiteral("kaputt_aus.wav")));
    // One run at a time, so the good file's window opens first and the broken one's second.
    // Auto-close applies to the good run's window, while the failed window must stay.
    SetParallel(1);
    m_host.State().bAutoClose = 1;
    m_host.State().bSound = 1;

    ASSERT_TRUE(RunBatch(FfmpegPath(), QStringLiteral(" -y -c:a pcm_s16le")));

    ASSERT_EQ(m_host.windows.size(), 2);
    // The good file: its window closed itself after success.
    EXPECT_TRUE(m_host.windows[0] == nullptr || !m_host.windows[0]->IsOpen());
    const QStringList good = m_statuses.value(0);
    ASSERT_FALSE(good.isEmpty());
    // The first status of a run is empty because the row is cleared when its run starts.
    EXPECT_EQ(good.first(), QString()) << "cleared at the start";
    EXPECT_EQ(good.last(), QStringLiteral("Fertig"));
    QList<int> percentages;
    for (const QString& status : good) {
        // Progress reads as three right-aligned places, a blank and the sign, five characters in
        // all. For example "  7 %" trims to 7.
        if (status.endsWith(QStringLiteral(" %"))) {
            EXPECT_EQ(status.size(), 5) << "right-aligned in three places: " << status.toStdString();
            percentages.append(status.left(3).trimmed().toInt());
        }
    }
    ASSERT_FALSE(percentages.isEmpty());
    // Values may repeat but never go back, and the last one reaches 100.
    EXPECT_TRUE(std::is_sorted(percentages.begin(), percentages.end()));
    EXPECT_EQ(percentages.last(), 100);

    // The broken file: its window stays open with the whole text, the command line first, the banner last.
    ASSERT_NE(m_host.windows[1], nullptr);
    CDlgOutput* failed = m_host.windows[1];
    EXPECT_TRUE(failed->IsOpen());
    EXPECT_TRUE(failed->isVisible());
    EXPECT_EQ(failed->windowTitle(), Path(QStringLiteral("kaputt.wav")));
    const QStringList lines = Lines(failed);
    ASSERT_GE(lines.size(), 5);
    // The first line is the command as it was run: the quoted converter, -i with the quoted input,
    // the arguments as given, then the quoted temporary output rather than the final name.
    EXPECT_EQ(lines[0], u'"' + FfmpegPath() + QStringLiteral("\" -i \"") + Path(QStringLiteral("kaputt.wav")) +
                            QStringLiteral("\" -y -c:a pcm_s16le \"") +
                            TemporaryOutputPath(Path(QStringLiteral("kaputt_aus.wav"))) + u'"');
    // The failed banner is followed by one empty line, as the line break after it leaves.
    EXPECT_EQ(lines[lines.size() - 2], kFailedBanner);
    EXPECT_EQ(lines.last(), QString());
    EXPECT_EQ(m_statuses.value(1).last(), QStringLiteral("Fehler"));

    // The host's side: the start buttons were off during the batch and are on again, the status bar was
    // emptied at the end, and the statistic says what happened.
    ASSERT_FALSE(m_startEnabledAtRowChange.isEmpty());
    // The last row change came while the batch still ran, so Start was off at that moment.
    EXPECT_FALSE(m_startEnabledAtRowChange.last());
    EXPECT_TRUE(m_start->isEnabled());
    EXPECT_TRUE(m_startDialog->isEnabled());
    ASSERT_FALSE(m_statusBar.isEmpty());
    EXPECT_EQ(m_statusBar.last(), QString());
    // Only one box appears: the statistic, with the error icon because one of the two files
    // failed.
    ASSERT_EQ(m_boxes.Boxes().size(), 1);
    EXPECT_EQ(m_boxes.Boxes()[0].text,
              QStringLiteral("1 Datei(en) erfolgreich verarbeitet\n1 Fehler\n0 Datei(en) abgebrochen"));
    EXPECT_EQ(m_boxes.Boxes()[0].caption, QStringLiteral("Statistik"));
    EXPECT_EQ(m_boxes.Boxes()[0].icon, platform::MsgIcon::Error);
}

TEST_F(OutputWindowTest, ARunThatStoppedShortOfItsInputSaysSoInItsWindow)
{
    // A Matroska file of 20 s, cut to half its size: the converter reads it to the cut and exits 0.
    const QString input = Path(QStringLiteral("halb.mkv"));
    // At an 8 kHz rate the PCM file stays small. Halving its size cuts away about half of the
    // media, while the header still declares 20 s.
    ASSERT_TRUE(MakeMedia(input, QStringLiteral("sine=d=20:sample_rate=8000"),
                          {QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")}));
    QFile file(input);
    ASSERT_TRUE(file.resize(file.size() / 2));
    AddFileRow(m_rows, input, Path(QStringLiteral("halb_aus.wav")));
    m_host.State().bAutoClose = 1;

    ASSERT_TRUE(RunBatch(FfmpegPath(), QStringLiteral(" -y")));

    ASSERT_EQ(m_host.windows.size(), 1);
    ASSERT_NE(m_host.windows[0], nullptr) << "a failed run keeps its window";
    const QStringList lines = Lines(m_host.windows[0]);
    ASSERT_GE(lines.size(), 4);
    // The third line from the end compares the length reached with the declared 20,0 s, using a
    // decimal comma. The run counts as failed even though the converter exited 0.
    EXPECT_TRUE(lines[lines.size() - 3].startsWith(QStringLiteral("Ausgabe unvollständig: ")))
        << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[lines.size() - 3].endsWith(QStringLiteral(" s von 20,0 s"))) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[lines.size() - 2], kFailedBanner);
    EXPECT_EQ(m_statuses.value(0).last(), QStringLiteral("Fehler"));
}

TEST_F(OutputWindowTest, WithoutAutoCloseASuccessfulWindowStaysWithItsBanner)
{
    ASSERT_TRUE(MakeMedia(Path(QStringLiteral("ton.wav")), QStringLiteral("sine=d=1")));
    AddFileRow(m_rows, Path(QStringLiteral("ton.wav")), Path(QStringLiteral("ton_aus.wav")));
    m_host.State().bAutoClose = 0;

    ASSERT_TRUE(RunBatch(FfmpegPath(), QStringLiteral(" -y")));

    ASSERT_EQ(m_host.windows.size(), 1);
    ASSERT_NE(m_host.windows[0], nullptr);
    EXPECT_TRUE(m_host.windows[0]->IsOpen());
    // The run has ended and the window shows its banner, yet it stays open because auto-close is
    // off.
    EXPECT_TRUE(m_host.windows[0]->IsRunFinished());
    const QStringList lines = Lines(m_host.windows[0]);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[lines.size() - 2], kBanner);
    EXPECT_EQ(m_statuses.value(0).last(), QStringLiteral("Fertig"));

    // Closing it after the run asks nothing.
    QTest::keyClick(m_host.windows[0], Qt::Key_Escape);
    // The window deletes itself once closed, which turns the recorded QPointer null.
    EXPECT_TRUE(QTest::qWaitFor([this]() { return m_host.windows[0] == nullptr; }, 5000));
    EXPECT_EQ(m_boxes.Boxes().size(), 1) << "only the statistic";
}

// Closing a running conversion's window: the answer No keeps the run, Yes aborts it; Enter aborts at once.
TEST_F(OutputWindowTest, ClosingTheWindowOfARunningConversion)
{
    // The fake converter does not read these contents; it is used here because its runs stay alive
    // until their windows are closed.
    ASSERT_TRUE(WriteTextFile(Path(QStringLiteral("eingabe.wav")), QStringLiteral("silent")));
    AddFileRow(m_rows, Path(QStringLiteral("eingabe.wav")), Path(QStringLiteral("ausgabe.wav")));
    ASSERT_TRUE(WriteTextFile(Path(QStringLiteral("zweite.wav")), QStringLiteral("silent")));
    AddFileRow(m_rows, Path(QStringLiteral("zweite.wav")), Path(QStringLiteral("zweite_aus.wav")));
    // With two slots both runs are alive at once, so aborting one can be checked against the
    // other.
    SetParallel(2);

    START_PARAM start;
    start.command.arguments = ArgumentList::FromText(QStringLiteral(" -y"));
    start.command.csConverterPath = FakeConverterPath();
    // Started without RunBatch so the test can act while the batch is still running.
    ASSERT_TRUE(m_host.StartBatch(start, m_rows));
    // Both converters are running once their windows show the duration line.
    ASSERT_TRUE(QTest::qWaitFor(
        [this]() {
            if (m_host.windows.size() < 2) {
                return false;
            }
            for (CDlgOutput* window : m_host.windows) {
                if (window == nullptr || !Lines(window).join(u'\n').contains(QStringLiteral("Duration:"))) {
                    return false;
                }
            }
            return true;
        },
        20000));
    // The converters write to their outputs' temporaries.
    const long firstPid = RecordedPid(TemporaryOutputPath(Path(QStringLiteral("ausgabe.wav"))));
    const long secondPid = RecordedPid(TemporaryOutputPath(Path(QStringLiteral("zweite_aus.wav"))));
    ASSERT_TRUE(ProcessExists(firstPid));
    ASSERT_TRUE(ProcessExists(secondPid));

    // Escape, answered No: nothing changes.
    QPointer<CDlgOutput> first = WindowOf(Path(QStringLiteral("eingabe.wav")));
    ASSERT_NE(first, nullptr);
    // Queued before the key press, because the question box is asked for inside keyClick, as the
    // box count right after it shows.
    m_boxes.QueueAnswer(platform::IDNO);
    QTest::keyClick(first, Qt::Key_Escape);
    ASSERT_EQ(m_boxes.Boxes().size(), 1);
    const platform::MessageBoxRequest question = m_boxes.Boxes()[0];
    EXPECT_EQ(question.text, QStringLiteral("Soll die Konvertierung dieser Datei abgebrochen werden?"));
    EXPECT_EQ(question.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(question.icon, platform::MsgIcon::Question);
    // No is the default answer, so a plain Enter in the question keeps the run.
    EXPECT_EQ(question.defaultAnswer, platform::IDNO);
    // The wait is longer than the runner takes to notice a closed window, so a wrongly closed
    // window would show up here.
    QTest::qWait(300); // longer than the runner takes to notice a closed window
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsOpen());
    EXPECT_TRUE(ProcessExists(firstPid));

    // The close box, answered Yes: the run ends as aborted, its output goes, its input stays.
    m_boxes.QueueAnswer(platform::IDYES);
    // close() takes the same path as the title bar's close box.
    first->close();
    EXPECT_EQ(m_boxes.Boxes().size(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&first]() { return first == nullptr; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor(
        [this]() {
            const QStringList statuses = m_statuses.value(0);
            return !statuses.isEmpty() && statuses.last() == QStringLiteral("Abbruch");
        },
        10000));
    // The process must be gone, not merely sent a signal, before the temporary output is checked.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !ProcessExists(firstPid); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor(
        [this]() { return !QFile::exists(TemporaryOutputPath(Path(QStringLiteral("ausgabe.wav")))); }, 5000));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("ausgabe.wav"))));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("eingabe.wav"))));
    EXPECT_TRUE(ProcessExists(secondPid)) << "the other run goes on";

    // Enter: no question, the window closes at once and the run is aborted.
    QPointer<CDlgOutput> second = WindowOf(Path(QStringLiteral("zweite.wav")));
    ASSERT_NE(second, nullptr);
    // Enter closes without asking, unlike Escape and the close box, so the box count stays at two.
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_EQ(m_boxes.Boxes().size(), 2);
    EXPECT_TRUE(second == nullptr || !second->IsOpen());

    ASSERT_TRUE(QTest::qWaitFor([this]() { return m_bBatchEnded; }, 20000));
    EXPECT_FALSE(ProcessExists(secondPid));
    EXPECT_EQ(m_statuses.value(1).last(), QStringLiteral("Abbruch"));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("zweite_aus.wav"))));
    EXPECT_FALSE(QFile::exists(TemporaryOutputPath(Path(QStringLiteral("zweite_aus.wav")))));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("zweite.wav"))));
    // Both runs were aborted and none finished or failed. The third box is the statistic with
    // those counts.
    EXPECT_EQ(m_host.State().nAborted.load(), 2);
    EXPECT_EQ(m_host.State().nFinished.load(), 0);
    EXPECT_EQ(m_host.State().nErrors.load(), 0);
    ASSERT_EQ(m_boxes.Boxes().size(), 3);
    EXPECT_EQ(m_boxes.Boxes()[2].text,
              QStringLiteral("0 Datei(en) erfolgreich verarbeitet\n0 Fehler\n2 Datei(en) abgebrochen"));
}

TEST_F(OutputWindowTest, TheNextWindowOfASlotOpensWhereTheLastOneClosed)
{
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) {
        ASSERT_TRUE(WriteTextFile(Path(QString::fromUtf8(name)), QStringLiteral("ok")));
        AddFileRow(m_rows, Path(QString::fromUtf8(name)), Path(QStringLiteral("aus_") + QString::fromUtf8(name)));
    }
    SetParallel(1);
    m_host.State().bAutoClose = 1;
    // The user moves and resizes each window as it opens.
    const QList<QRect> movedTo = {QRect(300, 200, 500, 260), QRect(340, 260, 520, 300), QRect(380, 300, 540, 320)};
    // windows already holds the new window when onOpen runs, hence size() - 1: the first window
    // gets movedTo[0].
    m_host.onOpen = [this, &movedTo](CDlgOutput* window) { window->setGeometry(movedTo[m_host.windows.size() - 1]); };

    ASSERT_TRUE(RunBatch(FakeConverterPath(), QStringLiteral(" -y")));

    ASSERT_EQ(m_host.windows.size(), 3);
    const QRect main = m_main.normalGeometry();
    // Slot 0 of the main window's rectangle, turned from width and height into right and bottom
    // edges. For example, left 60 and width 900 give right 960.
    const SlotRect first =
        SlotRectangle(SlotRect{main.left(), main.top(), main.left() + main.width(), main.top() + main.height()}, 0);
    EXPECT_EQ(m_host.openedAt[0], QRect(first.left, first.top, first.right - first.left, first.bottom - first.top));
    // With one slot, each later window opens where the previous one was moved to before it closed
    // itself.
    EXPECT_EQ(m_host.openedAt[1], movedTo[0]);
    EXPECT_EQ(m_host.openedAt[2], movedTo[1]);
}

TEST_F(OutputWindowTest, EverythingTheWindowShowsAndDoes)
{
    // A run without batch, as the version query makes it: default place, no question, no auto-close.
    auto run = std::make_shared<THREAD_PARAM>();
    run->pMainDlg = &m_host;
    CDlgOutput* window = CDlgOutput::Open(run, false, &m_main);
    ASSERT_NE(window, nullptr);
    QPointer<CDlgOutput> guard(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->GetTemplateId(), IDD_OUTPUT);
    EXPECT_EQ(window->GetDlgItem(IDC_TEXTCTRL), &window->GetTextCtrl());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The default place centres the window on the main window's frame, then shifts it 100 pixels
    // right and 50 down.
    EXPECT_EQ(window->pos(),
              m_main.frameGeometry().center() - QPoint(window->width() / 2, window->height() / 2) + QPoint(100, 50));

    // The text view fills the window less 5 pixels on every side, also after a resize.
    const auto expectFitted = [window]() {
        EXPECT_EQ(window->GetTextCtrl().geometry(), window->GetClientRect().adjusted(5, 5, -5, -5));
    };
    expectFitted();
    window->resize(window->width() + 120, window->height() + 80);
    expectFitted();

    // The run's record reads the text and judges it; the window shows the lines it hands on.
    RunOutput output(std::make_shared<OutputWindowSink>(window), &m_host, nullptr, 0, {});
    // CRLF pairs split the text into three lines, and the last one is shown even though no line
    // break follows it.
    EXPECT_EQ(output.OnOutputText(QStringLiteral("eins\r\nzwei mit Error\r\ndrei")), 1);
    EXPECT_EQ(output.OnEndOfOutput(), 1) << "no duration seen";
    output.ShowEnd(OutputEnd::Failed);
    EXPECT_EQ(Lines(window), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei mit Error"),
                                          QStringLiteral("drei"), kFailedBanner, QString()}));
    // Minimising, maximising and restoring must work, as the window flags checked above allow.
    window->showMinimized();
    window->showMaximized();
    window->showNormal();
    // A run without a batch closes on Escape with no question box.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(m_boxes.Boxes().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&guard]() { return guard == nullptr; }, 5000));
}

TEST(EndSounds, BothSoundsAreResourcesOfTheProgram)
{
    // The two ids of the program's end sounds; each must open from the resources as a WAV file.
    for (const int id : {140, 141}) {
        QFile sound(SoundPlayer::ResourcePath(id));
        ASSERT_TRUE(sound.open(QIODevice::ReadOnly)) << id;
        // A WAV file begins with "RIFF", a four-byte size and "WAVE", so the first 12 bytes hold
        // both tags.
        const QByteArray header = sound.read(12);
        EXPECT_TRUE(header.startsWith("RIFF") && header.endsWith("WAVE")) << id;
        EXPECT_GT(sound.size(), 1000) << id;
    }
    SoundPlayer player;
    // Play returns false for an id with no sound resource.
    EXPECT_FALSE(player.Play(142)) << "no such sound";
}

} // namespace
