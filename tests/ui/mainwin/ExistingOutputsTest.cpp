// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are on disk before a batch starts: an unrelated file under an output's name, and the outputs of
// an earlier batch when the same list is started again. The batch asks before it replaces any of them.
#include "tests/ui/mainwin/MainWindowTestSupport.h"

#include "main/input/CompareRows.h"
#include "main/input/InputListModel.h"
#include "main/settings/AppSettings.h"
#include "main/ui/CDlgStart.h"
#include "main/ui/CKestrixDlg.h"
#include "resources/MainIds.h"
#include "tests/support/MediaFiles.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace mainwintest;

namespace {

const QByteArray kUnrelated = QByteArrayLiteral("somebody's own film, not made by Kestrix\n");
const QByteArray kMatroska = QByteArrayLiteral("\x1a\x45\xdf\xa3");

// The question's buttons by their index.
constexpr int kOverwrite = 0;
constexpr int kNumber = 1;
constexpr int kSkip = 2;
constexpr int kCancel = 3;

class ExistingOutputsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        WriteSetting(settings::kWithSound, 0);
        WriteSetting(settings::kOutPath, m_dir.path());
    }

    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Presses F5 with the answer queued for a question; true when a batch ran to its statistic. The boxes
    // shown are in m_boxes.
    bool PressF5(CKestrixDlg& dialog, int answer)
    {
        m_boxes.QueueAnswer(answer);
        const qsizetype boxes = m_boxes.Boxes().size();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_F5);
        const bool ran = dialog.IsRunning();
        if (ran) {
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return m_boxes.Boxes().size() > boxes + 1 && !dialog.IsRunning(); }, 120000));
        }
        return ran;
    }

    // The texts of the boxes since the given count.
    QStringList BoxesSince(qsizetype count) const { return m_boxes.Texts().mid(count); }

    QString Question(const QStringList& outputs) const
    {
        return QStringLiteral("Diese Ausgabedateien sind bereits vorhanden:\n\n%1\n\nMit \"Überschreiben\" werden sie "
                              "ersetzt. Mit \"Nummerieren\" wird an die Namen der neuen Dateien eine Nummer angehängt "
                              "(Name_1, Name_2, ...). Mit \"Überspringen\" werden diese Eingabedateien nicht "
                              "konvertiert.\n\nIm Dialog \"Parameter\" (Seite \"Ausgabedateiname\") kann die Wahl "
                              "für alle Konvertierungen festgelegt werden.")
            .arg(outputs.join(u'\n'));
    }
};

TEST_F(ExistingOutputsTest, AnUnrelatedFileAndTheOutputsOfTheLastBatchAreAskedAboutWithEachAnswer)
{
    const QString clip = TempPath(QStringLiteral("clip.mp4"));
    const QString other = TempPath(QStringLiteral("neu.mp4"));
    for (const QString& input : {clip, other}) {
        ASSERT_TRUE(
            testmedia::MakeMedia(input, QStringLiteral("sine=d=0.3"), {QStringLiteral("-c:a"), QStringLiteral("aac")}));
    }
    const QString unrelated = TempPath(QStringLiteral("clip.mkv"));
    {
        QFile file(unrelated);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(kUnrelated), kUnrelated.size());
    }
    const QString otherOutput = TempPath(QStringLiteral("neu.mkv"));
    CKestrixDlg dialog;
    dialog.Create();
    DropFiles(dialog, {clip, other});
    ChooseProfile(dialog, QStringLiteral("Aktuelle Formate"),
                  QStringLiteral("MKV Kopieren (Video und Audio werden nicht neu kodiert)"));
    ASSERT_EQ(ColumnTexts(dialog, kColOutputPath), (QStringList{unrelated, otherOutput}));

    // "Abbrechen": nothing runs, nothing is written.
    qsizetype seen = m_boxes.Boxes().size();
    EXPECT_FALSE(PressF5(dialog, kCancel));
    EXPECT_EQ(BoxesSince(seen), QStringList{Question({unrelated})});
    EXPECT_EQ(m_boxes.Boxes().back().buttons, platform::MsgButtons::Choices);
    EXPECT_EQ(Bytes(unrelated), kUnrelated);
    EXPECT_FALSE(QFile::exists(otherOutput));

    // "Nummerieren": the new file gets the first free number, the unrelated one stays.
    seen = m_boxes.Boxes().size();
    ASSERT_TRUE(PressF5(dialog, kNumber));
    EXPECT_EQ(BoxesSince(seen).value(0), Question({unrelated}));
    const QString numbered = TempPath(QStringLiteral("clip_1.mkv"));
    EXPECT_EQ(ColumnTexts(dialog, kColOutputPath), (QStringList{numbered, otherOutput}));
    EXPECT_EQ(ColumnTexts(dialog, kColStatus), (QStringList{QStringLiteral("Fertig"), QStringLiteral("Fertig")}));
    EXPECT_EQ(Bytes(unrelated), kUnrelated);
    EXPECT_TRUE(Bytes(numbered).startsWith(kMatroska));
    const QByteArray written = Bytes(otherOutput);
    ASSERT_TRUE(written.startsWith(kMatroska));

    // F5 on the finished list: what the last batch wrote is there now and is asked about as well.
    // "Überspringen": both rows say so, and as nothing is left to convert, no batch starts.
    seen = m_boxes.Boxes().size();
    EXPECT_FALSE(PressF5(dialog, kSkip));
    EXPECT_EQ(BoxesSince(seen), QStringList{Question({unrelated, otherOutput})});
    EXPECT_EQ(ColumnTexts(dialog, kColStatus),
              (QStringList{QStringLiteral("Übersprungen"), QStringLiteral("Übersprungen")}));
    EXPECT_EQ(Bytes(unrelated), kUnrelated);
    EXPECT_EQ(Bytes(otherOutput), written);

    // "Überschreiben": now the unrelated file is replaced, on the user's word.
    seen = m_boxes.Boxes().size();
    ASSERT_TRUE(PressF5(dialog, kOverwrite));
    EXPECT_EQ(BoxesSince(seen),
              (QStringList{Question({unrelated, otherOutput}),
                           QStringLiteral("2 Datei(en) erfolgreich verarbeitet\n0 Fehler\n0 Datei(en) abgebrochen")}));
    EXPECT_EQ(ColumnTexts(dialog, kColStatus), (QStringList{QStringLiteral("Fertig"), QStringLiteral("Fertig")}));
    EXPECT_TRUE(Bytes(unrelated).startsWith(kMatroska));
    dialog.DestroyWindow();
}

TEST_F(ExistingOutputsTest, EachStartFromTheStartDialogAsksAnew)
{
    const QString input = TempPath(QStringLiteral("ton.mts"));
    ASSERT_TRUE(
        testmedia::MakeMedia(input, QStringLiteral("sine=d=0.2"), {QStringLiteral("-f"), QStringLiteral("mpegts")}));
    const QString output = TempPath(QStringLiteral("ton.wav"));
    CKestrixDlg dialog;
    dialog.Create();
    DropFiles(dialog, {input});
    ChooseProfile(dialog, QStringLiteral("Audio (nur interne Profile)"), QStringLiteral("WAV (nur Audio)"));

    QTest::mouseClick(dialog.GetDlgItem(IDC_START_DIALOG), Qt::LeftButton);
    CDlgStart* start = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<CDlgStart*>(window); found != nullptr && found->isVisible()) {
            start = found;
        }
    }
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(m_boxes.Boxes().isEmpty()) << "nothing there yet";

    // The first start: nothing to ask.
    QTest::mouseClick(start->GetDlgItem(1), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_boxes.Boxes().size() == 1 && !dialog.IsRunning(); }, 60000));
    EXPECT_TRUE(m_boxes.Texts().front().startsWith(QStringLiteral("1 Datei(en) erfolgreich")));
    const QByteArray written = Bytes(output);
    ASSERT_GT(written.size(), 44);
    const QDateTime writtenAt = QFileInfo(output).lastModified();

    // The second start from the same dialog finds the first one's output.
    m_boxes.QueueAnswer(kCancel);
    QTest::mouseClick(start->GetDlgItem(1), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_boxes.Boxes().size() == 2; }, 10000));
    EXPECT_EQ(m_boxes.Texts().back(), Question({output}));
    QTest::qWait(100);
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_EQ(m_boxes.Boxes().size(), 2);
    EXPECT_EQ(Bytes(output), written);
    EXPECT_EQ(QFileInfo(output).lastModified(), writtenAt);
    dialog.DestroyWindow();
}

} // namespace
