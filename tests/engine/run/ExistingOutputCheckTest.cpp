// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/ExistingOutputCheck.h"
#include "main/engine/run/BatchScheduler.h"
#include "main/engine/run/JOB_PARAM.h"
#include "main/engine/run/PrepareRun.h"
#include "main/engine/run/RowOutcome.h"
#include "main/input/InputRows.h"
#include "main/settings/AppSettings.h"
#include "tests/engine/run/EngineTestSupport.h"
#include "tests/support/HeadlessHost.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace enginetest;

namespace {

// Files made by the test hold these bytes, and a byte-for-byte comparison shows whether the batch
// left them alone.
const QByteArray kUnrelated = QByteArrayLiteral("somebody's own file, not made by this batch\n");

// The answers by the index of the question's buttons.
constexpr int kOverwrite = 0;
// The constants are indices into the question's choices, in button order. kNotAsked means no
// answer is queued because no question is expected.
constexpr int kNumber = 1;
constexpr int kSkip = 2;
constexpr int kCancel = 3;
constexpr int kNotAsked = -1;

// Settings go to a fresh file in the temporary folder, and output lands in that same folder.
// ffmpeg is the converter and the end sound is off.
class ExistingOutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallMainStrings();
        ASSERT_TRUE(m_dir.isValid());
        UseSettingsIn(m_dir.path());
        WriteSetting(settings::kOutPath, m_dir.path());
        WriteSetting(settings::kConverterPath, FfmpegPath());
        WriteSetting(settings::kWithSound, 0);
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // A missing file reads as an empty array, so it never equals kUnrelated.
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static bool Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // Parent folders are created first, so names like "in/clip.mp4" work.
        return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
               file.write(bytes) == bytes.size();
    }

    // A row whose output path is given, for the checks that run no converter.
    int AddRow(const QString& input, const QString& output)
    {
        // The input holds one byte and is not media, which is enough for checks that never start
        // the converter.
        EXPECT_TRUE(Write(Path(input), "x"));
        return AddFileRow(m_rows, Path(input), Path(output));
    }

    QTemporaryDir m_dir;
    HeadlessHost m_host;
    InputRows m_rows;
    // The scheduler is built from the host, so it must be declared after it.
    BatchScheduler m_scheduler{m_host};
    // Declared after the host: it answers instead of the host's recorder and gives the answers back first.
    MessageBoxRecorder m_boxes;
};

// One case is a setting, an optional answer and the expected effect on the clip row, the other row
// and the statistic shown at the end.
struct AnswerCase
{
    const char* name;
    int setting;      // "Vorhandene"
    int answer;       // to the question; kNotAsked when the setting decides without one
    bool overwritten; // clip.mkv now holds the converter's output
    QString numbered; // the clip row's new output, relative; empty: unchanged
    QString status;   // the clip row's status at the end
    QString statistic;
};

void PrintTo(const AnswerCase& c, std::ostream* out)
{
    *out << c.name;
}

class ExistingOutputAnswers : public ExistingOutputTest, public ::testing::WithParamInterface<AnswerCase>
{};

// clip.mkv beside clip.mp4 is somebody's own file; "neu.mp4" converts to a name that is free.
TEST_P(ExistingOutputAnswers, TheUnrelatedFileKeepsItsBytesUnlessOverwritingWasChosen)
{
    const AnswerCase& c = GetParam();
    WriteSetting(settings::kExistingOutputs, c.setting);
    for (const QString& input : {Path(QStringLiteral("clip.mp4")), Path(QStringLiteral("neu.mp4"))}) {
        ASSERT_TRUE(MakeMedia(input, QStringLiteral("sine=d=0.3"), {QStringLiteral("-c:a"), QStringLiteral("aac")}));
        // No output path is given, so PrepareRun derives both outputs from the folder and the
        // panel's extension. clip.mp4 becomes clip.mkv, which clashes with the unrelated file, and
        // neu.mp4 becomes neu.mkv, which is free.
        AddFileRow(m_rows, input);
    }
    const QString unrelated = Path(QStringLiteral("clip.mkv"));
    ASSERT_TRUE(Write(unrelated, kUnrelated));
    if (c.answer != kNotAsked) {
        m_boxes.QueueAnswer(c.answer);
    }

    // Matroska with the converter's own audio codec, at a rate that codec takes.
    PanelValues panel = WavPanel();
    panel.csExt = QStringLiteral("mkv");
    panel.csSamplerate = QStringLiteral("44.1");
    START_PARAM start;
    ASSERT_TRUE(PrepareRun(m_host, m_rows, panel, &start));
    // A false result means the batch must not start, as with Cancel. The test then checks that
    // nothing was converted.
    const bool starts = CheckExistingOutputs(m_host, m_rows, start);
    // The boxes shown so far are taken as questions, so any later box is the end statistic (see
    // the comparison against c.statistic).
    const QStringList questions = m_boxes.Texts();
    if (starts) {
        ASSERT_TRUE(m_scheduler.Start(MakeJob(start, m_rows, m_host)));
        ASSERT_TRUE(m_host.WaitForBatchEnd(60000));
    }

    if (c.answer == kNotAsked) {
        // When the setting decides alone, the only box is the statistic, and it appears only if
        // the batch ran.
        EXPECT_EQ(m_boxes.Boxes().size(), starts ? 1 : 0) << "only the statistic";
    } else {
        ASSERT_GE(m_boxes.Boxes().size(), 1);
        const platform::MessageBoxRequest& question = m_boxes.Boxes().front();
        EXPECT_EQ(question.text,
                  QStringLiteral("Diese Ausgabedateien sind bereits vorhanden:\n\n%1\n\nMit \"Überschreiben\" werden "
                                 "sie ersetzt. Mit \"Nummerieren\" wird an die Namen der neuen Dateien eine Nummer "
                                 "angehängt (Name_1, Name_2, ...). Mit \"Überspringen\" werden diese Eingabedateien "
                                 "nicht konvertiert.\n\nIm Dialog \"Parameter\" (Seite \"Ausgabedateiname\") kann "
                                 "die Wahl für alle Konvertierungen festgelegt werden.")
                      .arg(unrelated));
        EXPECT_EQ(question.buttons, platform::MsgButtons::Choices);
        EXPECT_EQ(question.choices, (QStringList{QStringLiteral("Ü&berschreiben"), QStringLiteral("&Nummerieren"),
                                                 QStringLiteral("Über&springen"), QStringLiteral("&Abbrechen")}));
        // kNumber is the default answer, so pressing Enter neither overwrites nor skips.
        EXPECT_EQ(question.defaultAnswer, kNumber) << "Enter keeps every file that is there";
    }

    const QByteArray now = Bytes(unrelated);
    if (c.overwritten) {
        EXPECT_TRUE(now.startsWith(QByteArrayLiteral("\x1a\x45\xdf\xa3"))) << "a Matroska file now";
    } else {
        EXPECT_EQ(now, kUnrelated);
    }
    EXPECT_EQ(m_rows.Row(0).bOverwrite, c.overwritten);
    EXPECT_FALSE(m_rows.Row(1).bOverwrite);
    // c.numbered is relative to the temporary folder. Empty means the row still writes to
    // clip.mkv.
    const QString output = c.numbered.isEmpty() ? unrelated : Path(c.numbered);
    EXPECT_EQ(m_rows.Row(0).csOutputPath, output);
    if (!c.numbered.isEmpty()) {
        EXPECT_TRUE(Bytes(output).startsWith(QByteArrayLiteral("\x1a\x45\xdf\xa3")));
    }
    EXPECT_EQ(m_rows.Row(0).csStatus, c.status);
    // When nothing starts, both rows keep an empty status.
    EXPECT_EQ(m_rows.Row(1).csStatus, starts ? QStringLiteral("Fertig") : QString());
    EXPECT_EQ(QFile::exists(Path(QStringLiteral("neu.mkv"))), starts);
    // Only boxes after the question are compared. An empty expected statistic means no statistic
    // box at all.
    EXPECT_EQ(m_boxes.Texts().mid(questions.size()), c.statistic.isEmpty() ? QStringList() : QStringList{c.statistic});
    // A skipped row must map to the Skipped outcome and must stay out of the rows offered for
    // another try.
    if (c.status == QStringLiteral("Übersprungen")) {
        EXPECT_EQ(OutcomeOf(c.status), RowOutcome::Skipped);
        EXPECT_TRUE(FailedRows(m_rows).empty()) << "a skipped row is no failure to convert again";
    }
}

// Two files are done when the clip row converts, and one when it is skipped.
const QString kOneDone = QStringLiteral("1 Datei(en) erfolgreich verarbeitet\n0 Fehler\n0 Datei(en) abgebrochen");
const QString kTwoDone = QStringLiteral("2 Datei(en) erfolgreich verarbeitet\n0 Fehler\n0 Datei(en) abgebrochen");

// Per these cases, setting 0 asks, 1 overwrites, 2 numbers and 3 skips. An out-of-range value such
// as 7 asks like 0.
INSTANTIATE_TEST_SUITE_P(
    Answers, ExistingOutputAnswers,
    ::testing::Values(
        AnswerCase{"AskedOverwrite", 0, kOverwrite, true, {}, QStringLiteral("Fertig"), kTwoDone},
        AnswerCase{"AskedNumber", 0, kNumber, false, QStringLiteral("clip_1.mkv"), QStringLiteral("Fertig"), kTwoDone},
        AnswerCase{"AskedSkip", 0, kSkip, false, {}, QStringLiteral("Übersprungen"), kOneDone},
        AnswerCase{"AskedCancel", 0, kCancel, false, {}, QString(), QString()},
        AnswerCase{"SetOverwrite", 1, kNotAsked, true, {}, QStringLiteral("Fertig"), kTwoDone},
        AnswerCase{"SetNumber", 2, kNotAsked, false, QStringLiteral("clip_1.mkv"), QStringLiteral("Fertig"), kTwoDone},
        AnswerCase{"SetSkip", 3, kNotAsked, false, {}, QStringLiteral("Übersprungen"), kOneDone},
        AnswerCase{"AHandEditedValueAsks", 7, kCancel, false, {}, QString(), QString()}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// clip.mkv and clip_1.mkv exist on disk, and clip_2.mkv is row 1's planned output. Setting 2
// numbers without asking, so row 0 moves to the first free number, clip_3.mkv.
TEST_F(ExistingOutputTest, NumberingPassesOverNamesOnDiskAndTheOtherRowsOutputs)
{
    AddRow(QStringLiteral("in/clip.mp4"), QStringLiteral("clip.mkv"));
    AddRow(QStringLiteral("in/b.mp4"), QStringLiteral("clip_2.mkv")); // another row's output, not on disk yet
    ASSERT_TRUE(Write(Path(QStringLiteral("clip.mkv")), kUnrelated));
    ASSERT_TRUE(Write(Path(QStringLiteral("clip_1.mkv")), kUnrelated));
    WriteSetting(settings::kExistingOutputs, 2);
    START_PARAM start;
    ASSERT_TRUE(CheckExistingOutputs(m_host, m_rows, start));
    EXPECT_EQ(m_rows.Row(0).csOutputPath, Path(QStringLiteral("clip_3.mkv")));
    EXPECT_EQ(m_rows.Row(1).csOutputPath, Path(QStringLiteral("clip_2.mkv")));
    // An empty anRows means all rows, so numbering adds no row list.
    EXPECT_TRUE(start.anRows.empty()) << "every row still converts";
}

TEST_F(ExistingOutputTest, APictureSeriesExistsWhenAnyOfItsPicturesDoes)
{
    AddRow(QStringLiteral("in/film.mp4"), QStringLiteral("bild_%04d.png"));
    AddRow(QStringLiteral("in/leer.mp4"), QStringLiteral("leer_%04d.png"));
    // bild_0007.png belongs to the series bild_%04d.png, so that output counts as existing.
    ASSERT_TRUE(Write(Path(QStringLiteral("bild_0007.png")), kUnrelated));
    // Suffix _1 is taken by a file with the literal pattern name. Suffix _2 is taken by a picture
    // of the series bild_%04d_2.png. The first free suffix is therefore _3.
    ASSERT_TRUE(Write(Path(QStringLiteral("bild_%04d_1.png")), kUnrelated)); // a file of exactly that name
    ASSERT_TRUE(Write(Path(QStringLiteral("bild_0001_2.png")), kUnrelated)); // a picture of the series "_2"
    m_boxes.QueueAnswer(kNumber);
    START_PARAM start;
    ASSERT_TRUE(CheckExistingOutputs(m_host, m_rows, start));
    ASSERT_EQ(m_boxes.Boxes().size(), 1);
    // The question lists the pattern itself between blank lines, not the picture that was found.
    EXPECT_TRUE(m_boxes.Boxes()[0].text.contains(QStringLiteral("\n\n") + Path(QStringLiteral("bild_%04d.png")) +
                                                 QStringLiteral("\n\n")));
    EXPECT_EQ(m_rows.Row(0).csOutputPath, Path(QStringLiteral("bild_%04d_3.png")));
    EXPECT_EQ(m_rows.Row(1).csOutputPath, Path(QStringLiteral("leer_%04d.png")));
}

TEST_F(ExistingOutputTest, OnlyTheBatchsRowsAreLookedAtAndSkippingThemAllStartsNothing)
{
    AddRow(QStringLiteral("in/a.mp4"), QStringLiteral("a.mkv"));
    AddRow(QStringLiteral("in/b.mp4"), QStringLiteral("b.mkv"));
    AddRow(QStringLiteral("in/c.mp4"), QStringLiteral("c.mkv"));
    for (const char* name : {"a.mkv", "b.mkv", "c.mkv"}) {
        ASSERT_TRUE(Write(Path(QString::fromLatin1(name)), kUnrelated));
    }
    m_rows.Row(0).csStatus = QStringLiteral("Fertig");
    m_rows.Row(1).bOverwrite = true; // from an earlier batch: it holds for that one only
    START_PARAM retry;
    // Only rows 1 and 2 belong to this batch. a.mkv exists too, but row 0 must not be named in the
    // question.
    retry.anRows = {1, 2};
    m_boxes.QueueAnswer(kSkip);
    // Skipping every listed row leaves nothing to convert, so the check returns false. The rows
    // are marked skipped, no error is counted, and row 0 keeps its status.
    EXPECT_FALSE(CheckExistingOutputs(m_host, m_rows, retry));
    ASSERT_EQ(m_boxes.Boxes().size(), 1);
    EXPECT_FALSE(m_boxes.Boxes()[0].text.contains(Path(QStringLiteral("a.mkv"))));
    // The stale overwrite flag is cleared because it held only for the earlier batch.
    EXPECT_FALSE(m_rows.Row(1).bOverwrite);
    EXPECT_EQ(m_rows.Row(0).csStatus, QStringLiteral("Fertig"));
    EXPECT_EQ(m_rows.Row(1).csStatus, QStringLiteral("Übersprungen"));
    EXPECT_EQ(m_rows.Row(2).csStatus, QStringLiteral("Übersprungen"));
    EXPECT_EQ(m_host.State().nErrors.load(), 0);

    // Skipping one of them leaves the other in the batch.
    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("c.mkv"))));
    START_PARAM all;
    m_boxes.QueueAnswer(kSkip);
    ASSERT_TRUE(CheckExistingOutputs(m_host, m_rows, all));
    // With no row list every row is looked at. a.mkv and b.mkv are skipped, so the batch is
    // narrowed to the explicit list {2}.
    EXPECT_EQ(all.anRows, (std::vector<int>{2}));
}

TEST_F(ExistingOutputTest, NothingOnDiskAsksNothing)
{
    AddRow(QStringLiteral("in/a.mp4"), QStringLiteral("a.mkv"));
    START_PARAM start;
    EXPECT_TRUE(CheckExistingOutputs(m_host, m_rows, start));
    EXPECT_TRUE(m_boxes.Boxes().isEmpty());
    // With no clash there is no question, the result is true, and anRows stays empty, meaning all
    // rows.
    EXPECT_TRUE(start.anRows.empty());
}

} // namespace
