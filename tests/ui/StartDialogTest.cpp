// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start dialog: an edited argument text starts a batch, and reaches the converter as the argument list
// the Windows command-line rules give, never through a shell.
#include "tests/engine/run/EngineTestSupport.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/ui/UiTestResources.h"

#include "common/platform/ArgumentSplitter.h"
#include "main/engine/run/JOB_PARAM.h"
#include "main/engine/run/OutputClaim.h"
#include "main/input/InputRows.h"
#include "main/ui/CDlgStart.h"
#include "main/ui/WindowHost.h"
#include "resources/MainIds.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace enginetest;

namespace {

class StartDialogTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        UseSettingsIn(m_folder.path());
        m_main.resize(900, 560);
        m_main.show();
        m_host.State().bAutoClose = 1;
        m_host.SetBatchEndedHandler([this]() { ++m_nBatchesEnded; });
    }

    QString Path(const QString& name) const { return QDir(m_folder.path()).filePath(name); }

    // The arguments the fake converter was started with, as it recorded them in its output file.
    QStringList RecordedArguments(const QString& outputPath) const
    {
        QStringList lines = ReadTextFile(outputPath).split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) {
            lines.removeLast();
        }
        if (!lines.isEmpty() && lines.first().startsWith(QStringLiteral("pid="))) {
            lines.removeFirst();
        }
        return lines;
    }

    QTemporaryDir m_folder;
    QWidget m_main;
    WindowHost m_host{&m_main};
    InputRows m_rows;
    MessageBoxRecorder m_boxes;
    int m_nBatchesEnded = 0;
};

TEST_F(StartDialogTest, AnEditedTextStartsABatchWithTheSplitArguments)
{
    // File names that a shell would run or a converter would read as an option stay single arguments.
    const QString input = Path(QStringLiteral("-$(touch GEHACKT); echo x.wav"));
    const QString output = Path(QStringLiteral("-aus;$(id) `id`.wav"));
    ASSERT_TRUE(WriteTextFile(input, QStringLiteral("ok")));
    AddFileRow(m_rows, input, output);

    QList<START_PARAM> requests;
    CDlgStart dialog(&m_main, [this, &requests](const START_PARAM& request) {
        requests.append(request);
        m_host.StartBatch(request, m_rows);
    });
    START_PARAM prepared;
    prepared.command.arguments = ArgumentList::FromText(QStringLiteral(" -c:a pcm_s16le -y"));
    prepared.command.csConverterPath = FakeConverterPath();
    prepared.command.crTransparent = 0x00FF8040;
    prepared.command.dFramerate = 12.5;
    ASSERT_TRUE(dialog.ShowWith(prepared));

    // What the user sees.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Startparameter"));
    auto* edit = qobject_cast<QPlainTextEdit*>(dialog.GetDlgItem(IDC_START_ARGUMENTS));
    ASSERT_NE(edit, nullptr) << "a multi-line edit";
    EXPECT_EQ(edit->toPlainText(), prepared.command.arguments.Text());
    EXPECT_EQ(edit->accessibleName(), QStringLiteral("Startparameter"));
    auto* start = qobject_cast<QPushButton*>(dialog.GetDlgItem(1));
    auto* cancel = qobject_cast<QPushButton*>(dialog.GetDlgItem(2));
    ASSERT_NE(start, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(start->text(), QStringLiteral("Start"));
    EXPECT_EQ(cancel->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(dialog.GetClientRect().size(), dialog.MapDialogRect(QRect(0, 0, 480, 124)).size());

    const QString edited = QStringLiteral("-y -metadata \"title=Zwei Wörter\" -metadata comment=\"a \\\"b\\\" c\" "
                                          "-f  wav");
    edit->setPlainText(edited);
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_TRUE(requests.isEmpty()) << "the request is posted, not handled within the click";
    ASSERT_TRUE(QTest::qWaitFor([this]() { return m_nBatchesEnded == 1; }, 20000));

    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].command.arguments.Text(), u' ' + edited);
    EXPECT_EQ(requests[0].command.csConverterPath, prepared.command.csConverterPath);
    EXPECT_EQ(requests[0].command.crTransparent, prepared.command.crTransparent);
    EXPECT_EQ(requests[0].command.dFramerate, prepared.command.dFramerate);
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";

    const QStringList split = SplitArgumentString(u' ' + edited);
    EXPECT_EQ(split, (QStringList{QStringLiteral("-y"), QStringLiteral("-metadata"),
                                  QStringLiteral("title=Zwei Wörter"), QStringLiteral("-metadata"),
                                  QStringLiteral("comment=a \"b\" c"), QStringLiteral("-f"), QStringLiteral("wav")}));
    // The converter wrote to the output's temporary, which then took the output's name.
    EXPECT_EQ(RecordedArguments(output),
              (QStringList{QStringLiteral("-i"), input} + split + QStringList{TemporaryOutputPath(output)}));
    EXPECT_EQ(m_rows.Row(0).csStatus, QStringLiteral("Fertig"));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("GEHACKT"))));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("GEHACKT"))));
    EXPECT_TRUE(QFile::exists(input));

    // A pasted line break separates like a blank; Enter in the text presses "Start". The first output goes, so
    // that the second batch may write it.
    ASSERT_TRUE(QFile::remove(output));
    edit->setPlainText(QStringLiteral("-y\n-f wav"));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("-y\n-f wav")) << "Enter adds no line";
    ASSERT_TRUE(QTest::qWaitFor([this]() { return m_nBatchesEnded == 2; }, 20000));
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].command.arguments.Text(), QStringLiteral(" -y -f wav"));
    EXPECT_EQ(RecordedArguments(output),
              (QStringList{QStringLiteral("-i"), input, QStringLiteral("-y"), QStringLiteral("-f"),
                           QStringLiteral("wav"), TemporaryOutputPath(output)}));

    // "Abbrechen" hides the dialog; the next "Start mit Dialog" shows the same dialog with new arguments.
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    prepared.command.arguments = ArgumentList::FromText(QStringLiteral(" -an"));
    ASSERT_TRUE(dialog.ShowWith(prepared));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(edit, dialog.GetDlgItem(IDC_START_ARGUMENTS)) << "kept, not made again";
    EXPECT_EQ(edit->toPlainText(), QStringLiteral(" -an"));
    EXPECT_EQ(requests.size(), 2);
}

} // namespace
