// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole batch through the real main window and the real converter, as a user runs one: files dropped from a
// file manager, a profile chosen in the boxes, the correction taken from the calculator, "Start"; and a second
// batch stopped after its first file.
#include "tests/ui/mainwin/MainWindowTestSupport.h"

#include "main/engine/run/ConversionHost.h"
#include "main/input/CompareRows.h"
#include "main/input/InputListModel.h"
#include "main/settings/AppSettings.h"
#include "main/ui/CDlgKorrekturzeit.h"
#include "main/ui/CDlgOutput.h"
#include "main/ui/CKestrixDlg.h"
#include "main/ui/CNeuListCtrl.h"
#include "resources/MainIds.h"
#include "tests/support/MediaFiles.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

using namespace mainwintest;

namespace {

const QString kFinished = QStringLiteral("Fertig");

class BatchEndToEndTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        WriteSetting(settings::kOutPath, TempPath(QStringLiteral("Ausgabe")));
        WriteSetting(settings::kNamingMode, IDC_NAME_DATE);
        WriteSetting(settings::kDateFormat, QStringLiteral("%Y.%m.%d_%H.%M.%S"));
        WriteSetting(settings::kWithSound, 0);
        // Three short films with sound, in the camera's container; one name with a blank and an umlaut.
        for (int k = 1; k <= 3; ++k) {
            const QString path = TempPath(k == 2 ? QStringLiteral("Grüße 2.mts") : QStringLiteral("Ton %1.mts").arg(k));
            ASSERT_TRUE(testmedia::MakeMedia(path, QStringLiteral("testsrc=size=64x48:rate=10:d=0.3"),
                                             {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                              QStringLiteral("sine=f=440:d=0.3"), QStringLiteral("-f"),
                                              QStringLiteral("mpegts")}));
            ASSERT_TRUE(SetModified(path, Taken(k)));
            m_inputs.append(path);
        }
    }

    static QDateTime Taken(int k) { return QDateTime(QDate(2024, 5, 3), QTime(14, 5, k)); }

    QString Output(int k) const
    {
        const QString name = k == 2 ? QStringLiteral("Grüße 2") : QStringLiteral("Ton %1").arg(k);
        return TempPath(QStringLiteral("Ausgabe/2024.05.03_15.05.0%1_%2.wav").arg(k).arg(name));
    }

    // Starts a batch with the button and waits for its statistic.
    void RunBatch(CKestrixDlg& dialog)
    {
        const qsizetype boxes = m_boxes.Boxes().size();
        QTest::mouseClick(dialog.GetDlgItem(IDC_START), Qt::LeftButton);
        ASSERT_TRUE(dialog.IsRunning());
        // Its statistic comes first, then the batch's last call into the window.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_boxes.Boxes().size() > boxes && !dialog.IsRunning(); }, 60000));
    }

    QStringList m_inputs;
};

TEST_F(BatchEndToEndTest, ThreeDroppedFilesAreConvertedAndASecondBatchIsStoppedAfterItsFirstFile)
{
    CKestrixDlg dialog;
    dialog.Create();
    DropFiles(dialog, m_inputs);
    ChooseProfile(dialog, QStringLiteral("Audio (nur interne Profile)"), QStringLiteral("WAV (nur Audio)"));
    ASSERT_TRUE(AnswerNextModal(
        [](QWidget* modal) {
            auto* calculator = qobject_cast<CDlgKorrekturzeit*>(modal);
            ASSERT_NE(calculator, nullptr);
            qobject_cast<QLineEdit*>(calculator->GetDlgItem(IDC_CORRECTION_RESULT))->setText(QStringLiteral("3600"));
            calculator->ExecuteCommand(platform::IDOK);
        },
        [&] { QTest::mouseClick(dialog.GetDlgItem(IDC_CALCULATE), Qt::LeftButton); }));
    const QStringList outputs{Output(1), Output(2), Output(3)};
    ASSERT_EQ(ColumnTexts(dialog, kColOutputPath), outputs);

    RunBatch(dialog);
    EXPECT_EQ(ColumnTexts(dialog, kColStatus), QStringList(3, kFinished));
    for (int k = 0; k < 3; ++k) {
        const QFileInfo output(outputs[k]);
        EXPECT_TRUE(output.isFile() && output.size() > 44) << outputs[k].toStdString();
        EXPECT_EQ(output.lastModified(), Taken(k + 1).addSecs(3600)) << outputs[k].toStdString();
    }
    ASSERT_EQ(m_boxes.Boxes().size(), 1);
    EXPECT_EQ(m_boxes.Boxes()[0].text,
              QStringLiteral("3 Datei(en) erfolgreich verarbeitet\n0 Fehler\n0 Datei(en) abgebrochen"));
    EXPECT_EQ(m_boxes.Boxes()[0].caption, QStringLiteral("Statistik"));
    EXPECT_EQ(m_boxes.Boxes()[0].icon, platform::MsgIcon::Information);
    // Every output window closed itself after its success.
    QApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(qobject_cast<CDlgOutput*>(window) != nullptr && window->isVisible());
    }

    // One file at a time; the stop command while the first one is converted lets it end and starts no other.
    WriteSetting(settings::kParallel, 1);
    for (const QString& output : outputs) {
        ASSERT_TRUE(QFile::remove(output));
    }
    bool stopped = false;
    QObject::connect(dialog.ListModel(), &QAbstractItemModel::dataChanged, &dialog, [&] {
        if (!stopped && ColumnTexts(dialog, kColStatus).value(0) == QStringLiteral("In Arbeit")) {
            stopped = true;
            dialog.ExecuteCommand(ID_AKTION_BEENDEN);
        }
    });
    RunBatch(dialog);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(ColumnTexts(dialog, kColStatus), (QStringList{kFinished, QString(), QString()}));
    EXPECT_TRUE(QFile::exists(outputs[0]));
    EXPECT_FALSE(QFile::exists(outputs[1]));
    EXPECT_FALSE(QFile::exists(outputs[2]));
    ASSERT_EQ(m_boxes.Boxes().size(), 2);
    EXPECT_EQ(m_boxes.Boxes()[1].text, QStringLiteral("1 Datei(en) erfolgreich verarbeitet\n0 Fehler\n0 Datei(en) "
                                                      "abgebrochen\n\nProgramm abgebrochen"));
    dialog.DestroyWindow();
}

} // namespace
