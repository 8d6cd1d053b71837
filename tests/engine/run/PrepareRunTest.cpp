// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/PrepareRun.h"
#include "main/input/InputRows.h"
#include "main/profiles/PanelValues.h"
#include "main/settings/AppSettings.h"
#include "tests/engine/run/EngineTestSupport.h"
#include "tests/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

using namespace enginetest;

namespace {

class PrepareRunTest : public ::testing::Test
{
protected:
    // Settings are read from and written to the test's own folder; the stop flag and the three
    // counters start at non-zero values so that the tests can see PrepareRun clear them, or leave
    // them while a batch runs.
    void SetUp() override
    {
        InstallMainStrings();
        ASSERT_TRUE(m_dir.isValid());
        UseSettingsIn(m_dir.path());
        WriteSetting(settings::kOutPath, m_dir.filePath(QStringLiteral("out")));
        WriteSetting(settings::kWithSound, 0);
        HostState& state = m_host.State();
        state.nStop = 1;
        state.nFinished = 5;
        state.nErrors = 5;
        state.nAborted = 5;
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Gives the input one byte and a fixed modification time, so names built from its date are
    // predictable; the status "Fertig" is set so that clearing it shows.
    void AddInput(const QString& name)
    {
        const QString path = Path(name);
        ASSERT_TRUE(WriteTextFile(path, QStringLiteral("x")));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 5, 3), QTime(14, 5, 9)), QFileDevice::FileModificationTime));
        const int row = AddFileRow(m_rows, path);
        m_rows.Row(row).csStatus = QStringLiteral("Fertig");
    }

    // Counter order: stop flag, finished, errors, aborted, each read from its atomic.
    QList<int> Counters()
    {
        HostState& state = m_host.State();
        return {state.nStop.load(), state.nFinished.load(), state.nErrors.load(), state.nAborted.load()};
    }

    QTemporaryDir m_dir;
    HeadlessHost m_host;
    InputRows m_rows;
};

struct CheckCase
{
    const char* name;
    // Whether one input row exists before PrepareRun.
    bool withRows;
    // Whether the converter setting names the fake converter or an "ffmpeg" in the test folder
    // that does not exist.
    bool withConverter;
    // Handed to WavPanel: "wav" passes the codec check, and "XYZ" is refused with "Codec ist
    // unerlaubt".
    const char* keyword;
    QString message; // the one message shown; empty when the batch may start
};

void PrintTo(const CheckCase& c, std::ostream* out)
{
    *out << c.name;
}

class PrepareRunChecks : public PrepareRunTest, public ::testing::WithParamInterface<CheckCase>
{};

// Even when a check fails, the counters are already zero, the row's status is cleared and its
// output path is set, so clearing and composing the output paths come before every check.
TEST_P(PrepareRunChecks, ChecksInTheirOrderAfterClearingTheLastBatch)
{
    const CheckCase& c = GetParam();
    if (c.withRows) {
        AddInput(QStringLiteral("a b.mts"));
    }
    // Without the fake converter, the setting points at a file that does not exist, which the
    // converter check must catch.
    WriteSetting(settings::kConverterPath, c.withConverter ? FakeConverterPath() : Path(QStringLiteral("ffmpeg")));

    START_PARAM prepared;
    const bool start = PrepareRun(m_host, m_rows, WavPanel(QString::fromLatin1(c.keyword)), &prepared);

    EXPECT_EQ(start, c.message.isEmpty());
    EXPECT_EQ(m_host.MessageBoxTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    EXPECT_EQ(Counters(), (QList<int>{0, 0, 0, 0})) << "stop flag and counters are cleared before the checks";
    // bSound is 0 because the fixture wrote 0 to the sound setting.
    EXPECT_EQ(m_host.State().bSound.load(), 0) << "the sound option comes from \"MitSound\"";
    if (c.withRows) {
        EXPECT_EQ(m_rows.Row(0).csStatus, QString());
        EXPECT_EQ(m_rows.Row(0).csOutputPath, Path(QStringLiteral("out/a b.wav")));
    }
    if (start) {
        // The arguments the wav panel produces in this setup; bBildserie is 0 because a wav output
        // is no picture series.
        EXPECT_EQ(prepared.command.arguments.Text(), QStringLiteral(" -y -threads 0 -ab 64.00K -ar 8.000K -vn"));
        EXPECT_EQ(prepared.command.csConverterPath, FakeConverterPath());
        EXPECT_EQ(prepared.command.bBildserie, 0);
    }
    // PrepareRun never leaves a batch marked as running, whether it starts one or not.
    EXPECT_EQ(m_host.State().nRunning.load(), 0);
}

// Each case meets every check before the one it fails, so the single message shown reveals the
// order: rows first, then the converter, then the codec.
INSTANTIATE_TEST_SUITE_P(
    Order, PrepareRunChecks,
    ::testing::Values(
        CheckCase{"NoRowsComesFirst", false, false, "XYZ",
                  QStringLiteral("Keine Eingabedateien zum Konvertieren angegeben.\nDie zu konvertierenden Dateien mit "
                                 "Drag and Drop in die Eingabeliste ziehen.")},
        CheckCase{"ThenTheConverter", true, false, "XYZ",
                  QStringLiteral("Die Datei ffmpeg ist nicht vorhanden.\nDiese Datei ist jedoch zwingend "
                                 "notwendig.\nDas Verzeichnis und der Dateiname (ffmpeg) müssen im Dialog "
                                 "\"Parameter\" (Menü: Datei / Parameter ...) eingetragen werden.")},
        CheckCase{"ThenTheCodec", true, true, "XYZ", QStringLiteral("Codec ist unerlaubt")},
        CheckCase{"AllGood", true, true, "wav", QString()}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST_F(PrepareRunTest, AFolderIsNoConverter)
{
    AddInput(QStringLiteral("a.mts"));
    // A folder at the converter path fails the converter check with the same message as a missing
    // file.
    WriteSetting(settings::kConverterPath, m_dir.path());
    START_PARAM prepared;
    EXPECT_FALSE(PrepareRun(m_host, m_rows, WavPanel(), &prepared));
    ASSERT_EQ(m_host.MessageBoxTexts().size(), 1);
    EXPECT_TRUE(m_host.MessageBoxTexts().front().startsWith(QStringLiteral("Die Datei ffmpeg")));
}

TEST_F(PrepareRunTest, WhileABatchRunsNothingChanges)
{
    AddInput(QStringLiteral("a.mts"));
    // With a batch marked as running, PrepareRun returns false at once: counters, status and
    // output path keep their values, and no message box appears.
    m_host.State().nRunning = 1;
    WriteSetting(settings::kConverterPath, FakeConverterPath());
    START_PARAM prepared;
    EXPECT_FALSE(PrepareRun(m_host, m_rows, WavPanel(), &prepared));
    EXPECT_EQ(Counters(), (QList<int>{1, 5, 5, 5}));
    EXPECT_EQ(m_rows.Row(0).csStatus, QStringLiteral("Fertig"));
    EXPECT_TRUE(m_rows.Row(0).csOutputPath.isEmpty());
    EXPECT_TRUE(m_host.MessageBoxes().isEmpty());
}

TEST_F(PrepareRunTest, RenameModeRenamesInsteadOfStartingABatch)
{
    // With the naming mode and date format set here and the original name left out, the output is
    // named from the input's date alone.
    WriteSetting(settings::kNamingMode, 1074);
    WriteSetting(settings::kDateFormat, QStringLiteral("%Y%m%d%H%M%S"));
    WriteSetting(settings::kAppendOriginalName, 0);
    WriteSetting(settings::kWithSound, 1);
    m_host.State().bRenameMode = 1;
    // A correction of 3600 seconds moves the name one hour on, so a file time of 14:05:09 gives
    // "…150509" in the name.
    m_host.State().nCorrectionSeconds = 3600;
    AddInput(QStringLiteral("00020.mts"));

    START_PARAM prepared;
    // In rename mode, PrepareRun does the renaming itself and returns false, so no conversion
    // batch starts.
    EXPECT_FALSE(PrepareRun(m_host, m_rows, WavPanel(), &prepared));

    // Own folder, own extension, the corrected date as the name.
    EXPECT_EQ(m_rows.Row(0).csOutputPath, Path(QStringLiteral("20240503150509.mts")));
    EXPECT_EQ(ReadTextFile(Path(QStringLiteral("20240503150509.mts"))), QStringLiteral("x"));
    // The row's status is first cleared by PrepareRun, then set to "Fertig" by the rename.
    EXPECT_EQ(m_host.RowStatusHistory(0), (QStringList{QString(), QStringLiteral("Fertig")}));
    EXPECT_EQ(Counters(), (QList<int>{0, 1, 0, 0}));
    // With the sound setting on, exactly one end sound plays; a batch with errors plays 141
    // instead, as RenameBatchTest shows.
    EXPECT_EQ(m_host.EndSounds(), QList<int>{140});
    EXPECT_EQ(m_host.MessageBoxTexts(),
              QStringList{QStringLiteral("1 Datei(en) erfolgreich verarbeitet\n0 Fehler\n0 Datei(en) abgebrochen")});
}

} // namespace
