// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first start on a fresh desktop: the converter comes from the PATH, converted files land beside their
// inputs, and a batch never overwrites an input or writes one file twice.
#include "tests/ui/mainwin/MainWindowTestSupport.h"

#include "main/input/CompareRows.h"
#include "main/input/InputListModel.h"
#include "main/settings/AppSettings.h"
#include "main/ui/CKestrixDlg.h"
#include "resources/MainIds.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace mainwintest;

namespace {

class FirstStartTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A fresh user: an own home, no settings file yet, and the system's converter on the PATH.
        const QString converter = testmedia::FfmpegPath();
        ASSERT_FALSE(converter.isEmpty());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("home/bin")));
        m_csConverter = TempPath(QStringLiteral("home/bin/ffmpeg"));
        ASSERT_TRUE(QFile::link(converter, m_csConverter));
        m_home = std::make_unique<ScopedEnv>("HOME", TempPath(QStringLiteral("home")).toUtf8());
        m_data = std::make_unique<ScopedEnv>("XDG_DATA_HOME", QByteArray(), true);
        // PATH holds only the fresh home's bin folder, so the link made above is the only
        // converter that a search of the PATH can find.
        m_path = std::make_unique<ScopedEnv>("PATH", TempPath(QStringLiteral("home/bin")).toUtf8());
        // The program makes the settings folder before the window exists.
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("home/.config/Kestrix")));
        // The settings file lies under the fresh home's configuration folder, which still holds no
        // file at this point.
        SetSettingsFilePath(TempPath(QStringLiteral("home/.config/Kestrix/Kestrix.ini")));
    }

    void TearDown() override
    {
        // The three environment overrides are released in the reverse order of their making, all
        // before the base class tears down.
        m_path.reset();
        m_data.reset();
        m_home.reset();
        MainWindowTest::TearDown();
    }

    static bool MakeSound(const QString& path)
    {
        // The parent folder is made first because callers pass paths such as "home/Musik/...",
        // which do not exist yet. The container follows only the extension: ".wav" gives WAV, and
        // every other name, ".mp4" included, gives MPEG-TS.
        return QDir().mkpath(QFileInfo(path).path()) &&
               testmedia::MakeMedia(path, QStringLiteral("sine=f=440:d=0.2"),
                                    {QStringLiteral("-f"), path.endsWith(QStringLiteral(".wav"))
                                                               ? QStringLiteral("wav")
                                                               : QStringLiteral("mpegts")});
    }

    // Starts with the button; true when a batch ran to its statistic.
    bool RunBatch(CKestrixDlg& dialog)
    {
        const qsizetype boxes = m_boxes.Boxes().size();
        QTest::mouseClick(dialog.GetDlgItem(IDC_START), Qt::LeftButton);
        // When the click started nothing, for example because a question was answered with
        // "Abbrechen", the result is false at once, with no wait.
        if (!dialog.IsRunning()) {
            return false;
        }
        // The wait ends once at least one new box, the batch statistic, has appeared and the run
        // has ended, or after 60 seconds.
        return QTest::qWaitFor([&] { return m_boxes.Boxes().size() > boxes && !dialog.IsRunning(); }, 60000);
    }

    QString m_csConverter;
    std::unique_ptr<ScopedEnv> m_home;
    std::unique_ptr<ScopedEnv> m_data;
    std::unique_ptr<ScopedEnv> m_path;
};

TEST_F(FirstStartTest, TheConverterOnThePathIsStoredSilentlyAndABatchWritesBesideTheInputs)
{
    const QString input = TempPath(QStringLiteral("home/Musik/Ton 1.mts"));
    ASSERT_TRUE(MakeSound(input));
    CKestrixDlg dialog;
    dialog.Create();
    // A fresh start with the converter on the PATH must show no box at all; the streamed text
    // shows any box that did appear.
    EXPECT_TRUE(m_boxes.Texts().isEmpty()) << m_boxes.Texts().join(u'\n').toStdString();
    EXPECT_EQ(ReadSetting(settings::kConverterPath), m_csConverter);

    DropFiles(dialog, {input});
    ChooseProfile(dialog, QStringLiteral("Audio (nur interne Profile)"), QStringLiteral("WAV (nur Audio)"));
    const QString output = TempPath(QStringLiteral("home/Musik/Ton 1.wav"));
    EXPECT_EQ(ColumnTexts(dialog, kColOutputPath), QStringList{output});
    ASSERT_TRUE(RunBatch(dialog));
    EXPECT_EQ(ColumnTexts(dialog, kColStatus), QStringList{QStringLiteral("Fertig")});
    // The output sits in the input's own folder, with the same base name and ".wav" in place of
    // ".mts".
    EXPECT_GT(QFileInfo(output).size(), 44);
    dialog.DestroyWindow();
}

TEST_F(FirstStartTest, AStoredConverterThatHasGoneIsReplacedByTheOneOnThePathAfterAQuestion)
{
    const QString gone = TempPath(QStringLiteral("alt/ffmpeg"));
    WriteSetting(settings::kConverterPath, gone);
    // The answer is queued before Create because the question about the missing converter comes up
    // while the window is being made.
    m_boxes.QueueAnswer(platform::IDYES);
    CKestrixDlg dialog;
    dialog.Create();
    ASSERT_EQ(m_boxes.Boxes().size(), 1);
    EXPECT_EQ(m_boxes.Boxes()[0].text, QStringLiteral("Die Datei:\n\"%1\"\nist nicht vorhanden.\nSoll stattdessen die "
                                                      "Datei:\n\"%2\"\nverwendet werden ?")
                                           .arg(gone, m_csConverter));
    EXPECT_EQ(m_boxes.Boxes()[0].buttons, platform::MsgButtons::YesNo);
    // After "Ja", the path of the link on the PATH replaces the stored path that no longer exists.
    EXPECT_EQ(ReadSetting(settings::kConverterPath), m_csConverter);
    dialog.DestroyWindow();

    // "Nein" keeps the stored path and says what is missing.
    WriteSetting(settings::kConverterPath, gone);
    m_boxes.QueueAnswer(platform::IDNO);
    CKestrixDlg second;
    second.Create();
    // With "Nein" the second window shows two boxes: the same question at index 1, then the
    // message about the missing file at index 2. Index 0 still belongs to the first window.
    ASSERT_EQ(m_boxes.Boxes().size(), 3);
    EXPECT_TRUE(m_boxes.Boxes()[2].text.startsWith(QStringLiteral("Die Datei ffmpeg ist nicht vorhanden.")));
    EXPECT_EQ(ReadSetting(settings::kConverterPath), gone);
    second.DestroyWindow();
}

TEST_F(FirstStartTest, OutputsOnAnInputOrSharedByTwoRowsAreListedOnceAndNumberedOrNothingIsWritten)
{
    // "Ton.wav" would be written over itself; "Film.mts" and "Film.mp4" would both write "Film.wav".
    const QStringList inputs{
        TempPath(QStringLiteral("home/Musik/Ton.wav")), TempPath(QStringLiteral("home/Musik/Film.mts")),
        TempPath(QStringLiteral("home/Musik/Film.mp4")), TempPath(QStringLiteral("home/Musik/Solo.mts"))};
    for (const QString& input : inputs) {
        ASSERT_TRUE(MakeSound(input));
    }
    const QByteArray original = [&] {
        QFile file(inputs[0]);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    CKestrixDlg dialog;
    dialog.Create();
    DropFiles(dialog, inputs);
    ChooseProfile(dialog, QStringLiteral("Audio (nur interne Profile)"), QStringLiteral("WAV (nur Audio)"));
    // The trailing slash lets the folder be joined straight onto file names, both in the expected
    // question text and in the output paths.
    const QString music = TempPath(QStringLiteral("home/Musik/"));

    m_boxes.QueueAnswer(platform::IDNO);
    // Answering "Abbrechen" starts no batch at all. Even Solo.wav, whose output collides with
    // nothing, is not written.
    EXPECT_FALSE(RunBatch(dialog));
    ASSERT_EQ(m_boxes.Boxes().size(), 1);
    const platform::MessageBoxRequest& question = m_boxes.Boxes()[0];
    EXPECT_EQ(question.text, QStringLiteral("Diese Ausgabedateien würden eine Eingabedatei oder die Ausgabedatei einer "
                                            "anderen Zeile überschreiben:\n\n%1Ton.wav\n%1Film.wav\n\nMit "
                                            "\"Nummerieren\" wird an ihren Namen eine Nummer angehängt (Name_1, "
                                            "Name_2, ...).")
                                 .arg(music));
    EXPECT_EQ(question.yesText, QStringLiteral("&Nummerieren"));
    EXPECT_EQ(question.noText, QStringLiteral("&Abbrechen"));
    EXPECT_FALSE(QFile::exists(music + QStringLiteral("Film.wav")));
    EXPECT_FALSE(QFile::exists(music + QStringLiteral("Solo.wav")));

    m_boxes.QueueAnswer(platform::IDYES);
    ASSERT_TRUE(RunBatch(dialog));
    // Every row in a collision is numbered, so both Film rows get a number (_1 and _2), and
    // Ton.wav becomes Ton_1.wav. Solo keeps its plain name.
    const QStringList outputs{music + QStringLiteral("Ton_1.wav"), music + QStringLiteral("Film_1.wav"),
                              music + QStringLiteral("Film_2.wav"), music + QStringLiteral("Solo.wav")};
    EXPECT_EQ(ColumnTexts(dialog, kColOutputPath), outputs);
    EXPECT_EQ(ColumnTexts(dialog, kColStatus), QStringList(4, QStringLiteral("Fertig")));
    for (const QString& output : outputs) {
        EXPECT_GT(QFileInfo(output).size(), 44) << output.toStdString();
    }
    QFile file(inputs[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), original);
    dialog.DestroyWindow();
}

} // namespace
