// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Batches of the real converter: only a finished run's output takes its name, a run that did not finish
// leaves nothing, an output another batch writes is left to it, and two batches on the same files write each
// output once.
#include "main/engine/run/BatchScheduler.h"
#include "main/engine/run/OutputClaim.h"
#include "main/input/InputRows.h"
#include "main/naming/DateCorrection.h"
#include "main/settings/AppSettings.h"
#include "tests/engine/run/EngineTestSupport.h"
#include "tests/support/HeadlessHost.h"
#include "tests/support/LockHolder.h"
#include "tests/support/SmallFileSystem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace enginetest;

namespace {

// The status texts a row's csStatus is compared with verbatim; kFinished also tells the watch
// timer below that a run is over.
const QString kFinished = QStringLiteral("Fertig");
const QString kFailed = QStringLiteral("Fehler");
const QString kAborted = QStringLiteral("Abbruch");

// Every entry, hidden and system ones included, sorted by name, so a leftover temporary or stray
// file makes a comparison with the expected names fail.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// What a full decode of the file reports; empty for a sound file.
QString DecodeErrors(const QString& path)
{
    // Both channels go to one buffer; with "-v error" a sound file yields no text, and a non-zero
    // exit adds "exit N", so an empty result means the file decoded fully.
    QProcess decoder;
    decoder.setProcessChannelMode(QProcess::MergedChannels);
    decoder.start(FfmpegPath(), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                 QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    // A decoder still running after 60 s gives a non-empty text, so the caller's empty-string
    // check fails rather than passing.
    if (!decoder.waitForFinished(60000)) {
        return QStringLiteral("no end");
    }
    return QString::fromLocal8Bit(decoder.readAll()) +
           (decoder.exitCode() != 0 ? QStringLiteral("exit %1").arg(decoder.exitCode()) : QString());
}

// Each test gets its own temporary folder holding the settings, the inputs and the output folder
// "aus".
class OutputClaimBatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallMainStrings();
        ASSERT_TRUE(m_dir.isValid());
        // Settings are pointed at the test folder before the parallel count is written, so the
        // write lands there; two slots let rows of one batch run side by side.
        UseSettingsIn(m_dir.path());
        WriteSetting(settings::kParallel, 2);
        ASSERT_TRUE(QDir().mkpath(OutFolder()));
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Virtual so FullOutputDisk can put the outputs on its small file system while the inputs stay
    // in the temporary folder.
    virtual QString OutFolder() const { return Path(QStringLiteral("aus")); }

    // A sound input of the given seconds and a row that converts it into the output folder.
    int AddSoundRow(const QString& name, double seconds, const QString& outputName)
    {
        const QString input = Path(name + QStringLiteral(".wav"));
        // EXPECT rather than ASSERT because gtest's fatal assertions compile only in functions
        // returning void; a failed input still adds the row and fails the test.
        EXPECT_TRUE(MakeMedia(input, QStringLiteral("sine=f=440:d=%1").arg(seconds)));
        return AddFileRow(m_rows, input, QDir(OutFolder()).filePath(outputName));
    }

    // The real converter with the batch's arguments; "-af arealtime" makes a run take its input's time.
    static START_PARAM FfmpegStart(const QString& arguments)
    {
        START_PARAM start;
        start.command.csConverterPath = FfmpegPath();
        start.command.arguments = ArgumentList::FromText(arguments);
        return start;
    }

    void RunBatch(const START_PARAM& start)
    {
        // Both steps are fatal assertions, so a batch that does not start or does not end within
        // 120 s stops the test before any status is read.
        ASSERT_TRUE(m_scheduler.Start(MakeJob(start, m_rows, m_host)));
        ASSERT_TRUE(m_host.WaitForBatchEnd(120000));
    }

    std::shared_ptr<HeadlessOutputSink> WindowOf(int row) const
    {
        // The first window recorded for the row, or null when none opened; callers check with
        // ASSERT_NE before reading its lines.
        for (const auto& window : m_host.Windows()) {
            if (window->Row() == row) {
                return window;
            }
        }
        return nullptr;
    }

    QTemporaryDir m_dir;
    HeadlessHost m_host;
    InputRows m_rows;
    BatchScheduler m_scheduler{m_host};
};

// How a run ends, and whether its temporary can be watched while it runs.
struct RunCase
{
    const char* name;
    const char* input; // "sound", or "text": a file the converter cannot read
    bool closeWindow;  // the user closes the window while it runs
    // The csStatus the row must end with.
    QString status;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const RunCase& c, std::ostream* out)
{
    *out << c.name;
}

class OutputClaimRuns : public OutputClaimBatch, public ::testing::WithParamInterface<RunCase>
{};

TEST_P(OutputClaimRuns, OnlyAFinishedRunLeavesItsOutputUnderItsName)
{
    const RunCase& c = GetParam();
    // The finished case checks the output's modification time against the input's date corrected
    // by these 3600 s, to the second.
    m_host.State().nCorrectionSeconds = 3600;
    int row = 0;
    // "sound" makes a 1 s sine input; any other value writes a text file under a .wav name, which
    // the converter cannot read.
    if (QString::fromLatin1(c.input) == QLatin1String("sound")) {
        row = AddSoundRow(QStringLiteral("Ton"), 1.0, QStringLiteral("Ton.mka"));
    } else {
        const QString input = Path(QStringLiteral("kaputt.wav"));
        ASSERT_TRUE(WriteTextFile(input, QStringLiteral("kein Ton\n")));
        row = AddFileRow(m_rows, input, QDir(OutFolder()).filePath(QStringLiteral("kaputt.mka")));
    }
    const QString output = m_rows.Row(row).csOutputPath;
    const QString temporary = TemporaryOutputPath(output);

    // While the converter writes, its output is under the temporary only.
    bool sawTemporary = false;
    bool sawOutputEarly = false;
    // Polls every 10 ms during the batch: while the row is not yet kFinished, a non-empty
    // temporary is noted, and a file under the final name counts as seen early.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&]() {
        const bool running = m_rows.Row(row).csStatus != kFinished;
        sawTemporary = sawTemporary || (running && QFileInfo(temporary).size() > 0);
        sawOutputEarly = sawOutputEarly || (running && QFile::exists(output));
    });
    watch.start(10);
    // The user closes the window once the converter has begun writing.
    QTimer closing;
    // Runs as a run's window opens; only when the case closes the window does it start a second
    // timer that closes it as the user would once the temporary has bytes, so the abort hits a run
    // that is already writing.
    m_host.SetWindowOpenedHook([&](const std::shared_ptr<HeadlessOutputSink>& window) {
        if (c.closeWindow) {
            QObject::connect(&closing, &QTimer::timeout, [&, window]() {
                if (QFileInfo(temporary).size() > 0) {
                    sawTemporary = true;
                    sawOutputEarly = sawOutputEarly || QFile::exists(output);
                    closing.stop();
                    window->CloseByUser();
                }
            });
            closing.start(10);
        }
    });
    // "-af arealtime" stretches the run to its input's second, long enough for the 10 ms timers to
    // see the temporary.
    RunBatch(FfmpegStart(QStringLiteral(" -y -af arealtime -c:a pcm_s16le")));
    watch.stop();

    EXPECT_EQ(m_rows.Row(row).csStatus, c.status);
    EXPECT_FALSE(sawOutputEarly);
    if (c.status == kFinished) {
        EXPECT_TRUE(sawTemporary);
        EXPECT_EQ(Entries(OutFolder()), QStringList{QStringLiteral("Ton.mka")});
        EXPECT_TRUE(SameSecond(ModifiedDate(output), CorrectedDate(m_rows.Row(row).dtModified, 3600)));
        EXPECT_EQ(DecodeErrors(output), QString());
        // The window showed what ran: the converter writing to the temporary.
        const auto window = WindowOf(row);
        ASSERT_NE(window, nullptr);
        ASSERT_FALSE(window->Lines().isEmpty());
        // The window's first line is the command shown; it must end with the temporary in quotes,
        // so the converter was given the temporary and not the final name.
        EXPECT_TRUE(window->Lines().first().endsWith(QStringLiteral(" \"") + temporary + u'"'))
            << window->Lines().first().toStdString();
    } else {
        // A failed or aborted run leaves the folder empty: no final file and no temporary either.
        EXPECT_EQ(Entries(OutFolder()), QStringList());
    }
    if (c.closeWindow) {
        // Proves the window was closed while the converter was writing, not before it began.
        EXPECT_TRUE(sawTemporary);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, OutputClaimRuns,
                         ::testing::Values(RunCase{"Finished", "sound", false, kFinished},
                                           RunCase{"Failed", "text", false, kFailed},
                                           RunCase{"Aborted", "sound", true, kAborted}),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// Who holds the row's temporary while the batch runs.
struct Writer
{
    const char* name;
    // Takes a lock on the temporary and returns an owner; dropping that owner releases the lock,
    // and the test keeps it until the batch has ended.
    std::function<std::shared_ptr<void>(const QString& temporary)> hold;
};

void PrintTo(const Writer& c, std::ostream* out)
{
    *out << c.name;
}

class OutputClaimWriters : public OutputClaimBatch, public ::testing::WithParamInterface<Writer>
{};

TEST_P(OutputClaimWriters, AnOutputAnotherBatchWritesIsLeftToIt)
{
    // A first row that finishes shows the batch goes on past the refused row.
    AddSoundRow(QStringLiteral("erste"), 0.3, QStringLiteral("erste.mka"));
    const int row = AddSoundRow(QStringLiteral("Ton"), 0.3, QStringLiteral("Ton.mka"));
    const QString output = m_rows.Row(row).csOutputPath;
    const QString temporary = TemporaryOutputPath(output);
    // The temporary gets foreign content before it is locked, so the test can check afterwards
    // that the batch left it untouched.
    ASSERT_TRUE(WriteTextFile(temporary, QStringLiteral("anderer Schreiber")));
    const std::shared_ptr<void> holder = GetParam().hold(temporary);
    RunBatch(FfmpegStart(QStringLiteral(" -y -c:a pcm_s16le")));

    EXPECT_EQ(m_rows.Row(0).csStatus, kFinished);
    EXPECT_EQ(m_rows.Row(row).csStatus, kFailed);
    EXPECT_EQ(RunCounters(m_host), (QList<int>{1, 1, 0}));
    EXPECT_EQ(ReadTextFile(temporary), QStringLiteral("anderer Schreiber"));
    EXPECT_FALSE(QFile::exists(output));
    // Said in the row's window, without a box of its own: the statistic is the batch's only box.
    const auto window = WindowOf(row);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Lines().contains(
        QStringLiteral("Die Ausgabedatei \"%1\" wird gerade von einer anderen Konvertierung geschrieben (von einem "
                       "anderen Kestrix, einem anderen Benutzer oder auf einem anderen Rechner). Diese Datei wird hier "
                       "nicht konvertiert.")
            .arg(output)))
        << window->Lines().join(u'\n').toStdString();
    // No "Duration:" line in the window shows the converter was never started for this row.
    EXPECT_FALSE(window->Lines().join(u'\n').contains(QStringLiteral("Duration:"))) << "the converter never ran";
    // The one box is the batch's statistic; the refusal adds none.
    EXPECT_EQ(m_host.MessageBoxes().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Writers, OutputClaimWriters,
                         ::testing::Values(Writer{"AnotherDescriptor",
                                                  [](const QString& temporary) {
                                                      // A fresh open gives a new open file description;
                                                      // flock locks belong to descriptions, so this lock
                                                      // conflicts even with another descriptor in the same
                                                      // process.
                                                      const int fd = open(QFile::encodeName(temporary).constData(),
                                                                          O_RDWR | O_CLOEXEC);
                                                      EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
                                                      // The pointer holds null, but its deleter closes the
                                                      // descriptor, which releases the lock when the test
                                                      // drops the holder.
                                                      return std::shared_ptr<void>(nullptr, [fd](void*) { close(fd); });
                                                  }},
                                           Writer{"AnotherProcess",
                                                  [](const QString& temporary) {
                                                      auto holder = std::make_shared<LockHolder>(temporary);
                                                      // The lock must be held before the batch starts, or
                                                      // the case would test nothing.
                                                      EXPECT_TRUE(holder->IsHolding());
                                                      // The cast to void keeps the LockHolder's own
                                                      // deleter, so it is destroyed as a LockHolder.
                                                      return std::static_pointer_cast<void>(holder);
                                                  }}),
                         [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

TEST_F(OutputClaimBatch, ANameThatAppearsDuringTheRunIsReplacedOnlyWhenAllowed)
{
    for (const bool overwrite : {false, true}) {
        // Each pass clears the rows and the batch-ended flag, so the wait below waits for this
        // pass's batch and not the one before.
        SCOPED_TRACE(overwrite);
        m_rows.Clear();
        m_host.ClearBatchEnded();
        const int row = AddSoundRow(QStringLiteral("Ton"), 0.5, QStringLiteral("Ton.mka"));
        m_rows.Row(row).bOverwrite = overwrite;
        const QString output = m_rows.Row(row).csOutputPath;
        // The name must be free when the run starts; the foreign file appears only while it runs.
        QFile::remove(output);
        // Someone else makes the name while the converter runs.
        m_host.SetWindowOpenedHook([output](const std::shared_ptr<HeadlessOutputSink>&) {
            // 100 ms after the window opens, while arealtime keeps the 0.5 s run going, a foreign
            // file is written under the final name.
            QTimer::singleShot(100, [output]() { WriteTextFile(output, QStringLiteral("fremd")); });
        });
        RunBatch(FfmpegStart(QStringLiteral(" -y -af arealtime -c:a pcm_s16le")));

        // Either way exactly one entry: the converted file replaced the foreign one, or the
        // foreign one stayed and the discarded result left no temporary.
        EXPECT_EQ(Entries(OutFolder()), QStringList{QStringLiteral("Ton.mka")});
        if (overwrite) {
            EXPECT_EQ(m_rows.Row(row).csStatus, kFinished);
            EXPECT_EQ(DecodeErrors(output), QString());
        } else {
            EXPECT_EQ(m_rows.Row(row).csStatus, kFailed);
            EXPECT_EQ(ReadTextFile(output), QStringLiteral("fremd"));
            // The last window opened, the one for this pass's only row.
            const auto window = m_host.Windows().back();
            // Told before the run's end, which says "Fehler".
            const QStringList lines = window->Lines();
            const qsizetype told = lines.indexOf(
                QStringLiteral("Die Ausgabedatei \"%1\" ist inzwischen von anderer Seite angelegt worden und "
                               "wird nicht überschrieben. Das Ergebnis dieser Konvertierung wurde "
                               "verworfen.")
                    .arg(output));
            ASSERT_GE(told, 0) << lines.join(u'\n').toStdString();
            // Exactly two lines follow the refusal, the first being the error banner: nothing else
            // is written between the refusal and the run's end.
            ASSERT_EQ(lines.size(), told + 3);
            EXPECT_EQ(lines[told + 1], QStringLiteral("************** Fehler **************"));
        }
    }
}

class FullOutputDisk : public OutputClaimBatch
{
protected:
    void SetUp() override
    {
        // Skipped before the base SetUp, so no settings or folders are made for a test that cannot
        // run.
        if (!m_fileSystem.IsMounted()) {
            GTEST_SKIP() << "a 2 MB tmpfs cannot be mounted here (mounting needs root)";
        }
        OutputClaimBatch::SetUp();
    }
    QString OutFolder() const override { return m_fileSystem.Folder(); }

    SmallFileSystem m_fileSystem{"2m"};
};

TEST_F(FullOutputDisk, BothRowsFailAndTheDiskIsFreeAgain)
{
    // Free blocks of the empty file system, compared after the batch to show that the failed
    // outputs gave back every block they took.
    struct statvfs empty
    {};
    ASSERT_EQ(statvfs(QFile::encodeName(OutFolder()).constData(), &empty), 0);
    // Two 40 s inputs whose outputs (7.7 MB each) do not fit.
    AddSoundRow(QStringLiteral("M01"), 40, QStringLiteral("M01.mka"));
    AddSoundRow(QStringLiteral("M02"), 40, QStringLiteral("M02.mka"));
    // 40 s at 48000 Hz, 2 channels, 16 bit gives 40 × 48000 × 2 × 2 = 7,680,000 bytes per output,
    // far above the 2 MB the file system holds.
    RunBatch(FfmpegStart(QStringLiteral(" -y -ar 48000 -ac 2 -c:a pcm_s16le")));

    EXPECT_EQ(m_rows.Row(0).csStatus, kFailed);
    EXPECT_EQ(m_rows.Row(1).csStatus, kFailed);
    EXPECT_EQ(Entries(OutFolder()), QStringList());
    struct statvfs after
    {};
    ASSERT_EQ(statvfs(QFile::encodeName(OutFolder()).constData(), &after), 0);
    EXPECT_EQ(after.f_bfree, empty.f_bfree) << "of " << after.f_blocks << " blocks";
}

TEST_F(OutputClaimBatch, TwoBatchesOnTheSameFilesWriteEachOutputOnce)
{
    // Two programs at once, each with four slots, on the same 20 short files into one folder.
    constexpr int kFiles = 20;
    QStringList inputs;
    for (int k = 0; k < kFiles; ++k) {
        // Names "Film 00" to "Film 19": the argument is padded to two digits with '0', so 7
        // becomes "07".
        const QString input = Path(QStringLiteral("Film %1.mkv").arg(k, 2, 10, QChar(u'0')));
        // Each input is a 1 s 160x120 video at 25 fps with a 1 s sine track; "-shortest" ends it
        // with the shorter stream.
        ASSERT_TRUE(MakeMedia(input, QStringLiteral("testsrc=s=160x120:r=25:d=1"),
                              {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("sine=d=1"), QStringLiteral("-shortest")}));
        inputs.append(input);
    }
    std::vector<std::unique_ptr<QProcess>> batches;
    for (int k = 0; k < 2; ++k) {
        // Each runner gets its own settings folder, while both write into the same output folder.
        const QString settings = Path(QStringLiteral("einstellungen%1").arg(k));
        ASSERT_TRUE(QDir().mkpath(settings));
        auto batch = std::make_unique<QProcess>();
        // The runners' errors go straight to the test's stderr; only stdout is read, for the
        // result lines.
        batch->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Arguments: settings folder, converter, slot count 4, output folder, then all 20 inputs.
        batch->start(QStringLiteral(CLAIM_BATCH_RUNNER_PATH),
                     QStringList{settings, FfmpegPath(), QStringLiteral("4"), OutFolder()} + inputs);
        batches.push_back(std::move(batch));
    }
    // Per output: the statuses both programs gave it, and the texts of the one that did not write it.
    QMap<QString, QStringList> statuses;
    QStringList refusals;
    for (const auto& batch : batches) {
        ASSERT_TRUE(batch->waitForFinished(180000));
        ASSERT_EQ(batch->exitCode(), 0);
        // "row", output, status lines are grouped by output path; "text", message lines collect
        // refusals; any other line is ignored.
        for (const QString& line : QString::fromUtf8(batch->readAllStandardOutput()).split(u'\n')) {
            const QStringList fields = line.split(u'\t');
            if (fields.size() == 3 && fields[0] == QLatin1String("row")) {
                statuses[fields[1]].append(fields[2]);
            } else if (fields.size() == 2 && fields[0] == QLatin1String("text")) {
                refusals.append(fields[1]);
            }
        }
    }
    // One key per file: each of the 20 outputs was reported, and by path, so the two runners agree
    // on names.
    ASSERT_EQ(statuses.size(), kFiles);
    for (auto it = statuses.cbegin(); it != statuses.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // Of the two statuses per output, exactly one runner finished it and the other failed it.
        EXPECT_EQ(it.value().count(kFinished), 1) << it.value().join(u',').toStdString();
        EXPECT_EQ(it.value().count(kFailed), 1) << it.value().join(u',').toStdString();
        EXPECT_EQ(DecodeErrors(it.key()), QString());
    }
    // The row that did not write an output says why: its output was claimed, or its name taken, by the other.
    EXPECT_EQ(refusals.size(), kFiles);
    for (const QString& text : refusals) {
        EXPECT_TRUE(text.startsWith(QStringLiteral("Die Ausgabedatei \""))) << text.toStdString();
    }
    EXPECT_EQ(Entries(OutFolder()).size(), kFiles) << Entries(OutFolder()).join(u' ').toStdString();
    // No entry contains "kestrix-part", so neither runner left a temporary behind.
    EXPECT_TRUE(Entries(OutFolder()).filter(QStringLiteral("kestrix-part")).isEmpty());
}

} // namespace
