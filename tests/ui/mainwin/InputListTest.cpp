// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input list of the real main window: drops as the desktop's file managers deliver them, the columns,
// sorting by a click on a column title, clearing, and the list standing still while a batch runs.
#include "tests/ui/mainwin/MainWindowTestSupport.h"

#include "main/engine/run/ConversionHost.h"
#include "main/input/CompareRows.h"
#include "main/input/DroppedFiles.h"
#include "main/input/ProgramArguments.h"
#include "main/ui/CKestrixDlg.h"
#include "main/ui/CNeuListCtrl.h"
#include "resources/MainIds.h"
#include "tests/support/ScopedEnv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTest>

#include <functional>
#include <initializer_list>

#include <fcntl.h>
#include <unistd.h>

using namespace mainwintest;

namespace {

// The click lands in the middle of the column's header section. Using the viewport position keeps
// it on the right section even when the header is scrolled.
void ClickColumn(CKestrixDlg& dialog, int column)
{
    QHeaderView* header = dialog.InputList()->horizontalHeader();
    const QPoint pos(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

QStringList FileNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths) {
        // The text after the last '/' is kept, so "/x/Ordner/a.mp4" gives "a.mp4".
        names.append(path.section(QLatin1Char('/'), -1));
    }
    return names;
}

// One file "<size>.bin" of each size, in the order given.
QStringList FilesOfSizes(const QDir& dir, std::initializer_list<int> sizes)
{
    QStringList paths;
    for (const int size : sizes) {
        // The name comes only from the size, so the same size given twice would write the same
        // file twice.
        paths.append(dir.filePath(QStringLiteral("%1.bin").arg(size)));
        EXPECT_TRUE(MakeFile(paths.back(), size)) << paths.back().toStdString();
    }
    return paths;
}

class InputListTest : public MainWindowTest
{};

TEST_F(InputListTest, EdgeCasesOfTheList)
{
    // One row of the table: steps fill the window, and then one column and the row-count pane are
    // checked.
    struct Case
    {
        const char* name;
        std::function<void(CKestrixDlg&, const QDir&)> steps;
        int column;            // the column whose texts are compared
        QStringList expected;  // top to bottom; file names for the path column
        // This is a string because it is compared with the pane's text, not with a number.
        const char* countPane; // the number of rows in pane 5000
    };
    // Modification times are set relative to this base, so the expected dates in that case are
    // fixed.
    const QDateTime base(QDate(2023, 6, 1), QTime(12, 0, 0));
    const Case cases[] = {
        {"a folder with two files and a subfolder adds the two files",
         [](CKestrixDlg& dialog, const QDir& dir) {
             ASSERT_TRUE(dir.mkpath(QStringLiteral("Ordner/Unterordner")));
             ASSERT_TRUE(MakeFile(dir.filePath(QStringLiteral("Ordner/b.mp4"))));
             ASSERT_TRUE(MakeFile(dir.filePath(QStringLiteral("Ordner/a.mp4"))));
             ASSERT_TRUE(MakeFile(dir.filePath(QStringLiteral("Ordner/Unterordner/c.mp4"))));
             // Only the folder itself is dropped. c.mp4 in the subfolder is expected to stay out,
             // so a folder adds its direct files only.
             DropFiles(dialog, {dir.filePath(QStringLiteral("Ordner"))});
             // The files were made in the order b, then a, so the a-before-b result comes from the
             // sort, not from the creation order.
             ClickColumn(dialog, kColInputPath);
         },
         kColInputPath,
         {"a.mp4", "b.mp4"},
         "2"},
        {"the same file dropped twice gives two rows",
         [](CKestrixDlg& dialog, const QDir& dir) {
             ASSERT_TRUE(MakeFile(dir.filePath(QStringLiteral("a.mp4"))));
             DropFiles(dialog, {dir.filePath(QStringLiteral("a.mp4"))});
             DropFiles(dialog, {dir.filePath(QStringLiteral("a.mp4"))});
         },
         kColInputPath,
         {"a.mp4", "a.mp4"},
         "2"},
        {"sizes round up to whole KB",
         [](CKestrixDlg& dialog, const QDir& dir) {
             // Sizes are in bytes. Dividing by 1024 and rounding up gives 0 → 0 KB, 1 → 1 KB, 1024
             // → 1 KB and 1025 → 2 KB.
             const QStringList paths = FilesOfSizes(dir, {0, 1, 1024, 1025});
             DropFiles(dialog, paths);
         },
         kColSize,
         {"0 KB", "1 KB", "1 KB", "2 KB"},
         "4"},
        {"a click on Größe sorts ascending, the next one descending",
         [](CKestrixDlg& dialog, const QDir& dir) {
             // Rounded up, 3000 bytes → 3 KB, 10 → 1 KB and 2000 → 2 KB, so the list starts in an
             // order that neither direction of the sort keeps.
             const QStringList paths = FilesOfSizes(dir, {3000, 10, 2000});
             DropFiles(dialog, paths);
             ClickColumn(dialog, kColSize);
             EXPECT_EQ(ColumnTexts(dialog, kColSize), (QStringList{"1 KB", "2 KB", "3 KB"}));
             ClickColumn(dialog, kColSize);
         },
         kColSize,
         {"3 KB", "2 KB", "1 KB"},
         "3"},
        {"after Neu the first click sorts ascending again",
         [](CKestrixDlg& dialog, const QDir& dir) {
             const QStringList paths = FilesOfSizes(dir, {3000, 10, 2000});
             DropFiles(dialog, paths);
             ClickColumn(dialog, kColSize);
             // "Neu" empties the list, and the pane shows 0. The later check that the next click
             // sorts ascending shows that the sort direction was reset as well.
             dialog.ExecuteCommand(ID_DATEI_NEU);
             EXPECT_EQ(CountPaneText(dialog), QStringLiteral("0"));
             DropFiles(dialog, paths);
             ClickColumn(dialog, kColSize);
         },
         kColSize,
         {"1 KB", "2 KB", "3 KB"},
         "3"},
        {"a click on Änderungsdatum orders by modification time",
         [base](CKestrixDlg& dialog, const QDir& dir) {
             const QStringList paths{dir.filePath(QStringLiteral("mitte.mp4")),
                                     dir.filePath(QStringLiteral("spaet.mp4")),
                                     dir.filePath(QStringLiteral("frueh.mp4"))};
             // The offsets are in seconds from the 12:00 base: mitte → 12:01, spaet → 13:00, frueh
             // → 12:00. The drop order is therefore neither ascending nor descending.
             const int offsets[] = {60, 3600, 0};
             for (int i = 0; i < 3; ++i) {
                 ASSERT_TRUE(MakeFile(paths[i]));
                 ASSERT_TRUE(SetModified(paths[i], base.addSecs(offsets[i])));
             }
             DropFiles(dialog, paths);
             ClickColumn(dialog, kColModified);
             EXPECT_EQ(ColumnTexts(dialog, kColModified),
                       (QStringList{"01.06.2023 12:00:00", "01.06.2023 12:01:00", "01.06.2023 13:00:00"}));
         },
         kColInputPath,
         {"frueh.mp4", "mitte.mp4", "spaet.mp4"},
         "3"},
        {"a drop while a batch runs adds nothing, and clicks do not sort",
         [](CKestrixDlg& dialog, const QDir& dir) {
             ASSERT_TRUE(MakeFile(dir.filePath(QStringLiteral("b.mp4"))));
             ASSERT_TRUE(MakeFile(dir.filePath(QStringLiteral("a.mp4"))));
             DropFiles(dialog, {dir.filePath(QStringLiteral("b.mp4"))});
             // Setting the running count by hand makes the window act as if a batch runs. Both the
             // drop and AddPaths below must add nothing, and neither the click nor "Neu" may
             // change the list.
             dialog.State().nRunning = 1;
             DropFiles(dialog, {dir.filePath(QStringLiteral("a.mp4"))});
             dialog.AddPaths({dir.filePath(QStringLiteral("a.mp4"))});
             ClickColumn(dialog, kColInputPath);
             dialog.ExecuteCommand(ID_DATEI_NEU);
             // The count is set back to zero so that the checks after the steps and DestroyWindow
             // meet an idle window.
             dialog.State().nRunning = 0;
         },
         kColInputPath,
         {"b.mp4"},
         "1"},
    };
    // Each case gets its own folder and its own window, so files and rows never carry over from
    // one case to the next.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QTemporaryDir folder;
        // Each case starts as a first start does: with no list kept from the case before.
        const ScopedEnv stateHome("XDG_STATE_HOME", QFile::encodeName(folder.filePath(QStringLiteral("state"))));
        CKestrixDlg dialog;
        dialog.Create();
        test.steps(dialog, QDir(folder.path()));
        const QStringList texts = ColumnTexts(dialog, test.column);
        EXPECT_EQ(test.column == kColInputPath ? FileNames(texts) : texts, test.expected);
        EXPECT_EQ(CountPaneText(dialog), QString::fromLatin1(test.countPane));
        // No case may show a box: a refused drop while running, duplicates and empty files all
        // pass without a message.
        EXPECT_TRUE(m_boxes.Boxes().isEmpty());
        dialog.DestroyWindow();
    }
}

TEST_F(InputListTest, BlanksUmlautsAndNamesThatAreNoUtf8)
{
    CKestrixDlg dialog;
    dialog.Create();
    const QDir dir(m_dir.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("Urlaub 2024")));
    const QString good = dir.filePath(QStringLiteral("Urlaub 2024/Straße mit Ä.mp4"));
    // 5000 bytes is 4.88 KB, which rounds up to the "5 KB" checked below.
    ASSERT_TRUE(MakeFile(good, 5000));
    // Two names in Latin-1, as an old memory card may hold them: a Qt string cannot hold them exactly.
    const QByteArray folder = QFile::encodeName(dir.filePath(QStringLiteral("Urlaub 2024")));
    // The literal is split because a hex escape takes every hex digit that follows it. Without the
    // split, the "e" would join "\xdf".
    for (const QByteArray& name : {QByteArray("/Gr\xfc\xdf"
                                              "e.mp4"),
                                   QByteArray("/M\xe4rz.mp4")}) {
        // POSIX open takes the raw bytes as they are. A QString path could not name these files
        // exactly.
        const int fd = ::open((folder + name).constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }

    // The URI list as a file manager writes it: percent-encoded UTF-8, lines ended by CR LF.
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"),
                 QUrl::fromLocalFile(dir.filePath(QStringLiteral("Urlaub 2024"))).toEncoded() + "\r\n");
    DropOnInputList(dialog, data);

    // Only the file with a valid UTF-8 name becomes a row. The two Latin-1 names are left out.
    EXPECT_EQ(ColumnTexts(dialog, kColInputPath), QStringList{good});
    EXPECT_EQ(ColumnTexts(dialog, kColSize), QStringList{"5 KB"});
    EXPECT_FALSE(ColumnTexts(dialog, kColOutputPath).front().isEmpty());
    // Both paths show whole: their columns widen to them.
    for (const int column : {kColInputPath, kColOutputPath}) {
        const QString path = ColumnTexts(dialog, column).front();
        EXPECT_GE(dialog.InputList()->columnWidth(column), dialog.InputList()->TextColumnWidth(path)) << column;
    }
    // One message for the drop, naming both files.
    ASSERT_EQ(m_boxes.Boxes().size(), 1);
    const QString text = m_boxes.Boxes().front().text;
    // Each byte that is not valid UTF-8 shows as U+FFFD. "\xfc\xdf" are two such bytes and give
    // two replacement characters.
    EXPECT_TRUE(text.contains(QStringLiteral("Gr\uFFFD\uFFFDe.mp4"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("M\uFFFDrz.mp4"))) << text.toStdString();
    dialog.DestroyWindow();
    // Qt cannot remove what it cannot name.
    ::unlink(QByteArray(folder + "/Gr\xfc\xdf"
                                 "e.mp4")
                 .constData());
    ::unlink(QByteArray(folder + "/M\xe4rz.mp4").constData());
}

TEST_F(InputListTest, CommandLineNamesThatAreNoUtf8AreRefusedAndNoOtherFileIsTaken)
{
    // "Bild\xff.mts" and the file whose name has U+FFFD in place of the bad byte: decoding the argument as text
    // would name the second one.
    const QByteArray folder = QFile::encodeName(m_dir.path());
    // 0xff is never valid in UTF-8. The second name below is the UTF-8 form of U+FFFD, so it is
    // exactly what a lossy decoding of the first name would produce.
    const QByteArray bad = folder + "/Bild\xff.mts";
    const QByteArray replaced = folder + "/Bild\xef\xbf\xbd.mts";
    for (const QByteArray& name : {bad, replaced}) {
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    const QByteArray good = folder + "/gut.mts";
    ASSERT_TRUE(MakeFile(QFile::decodeName(good), 10));
    // argv is built from raw byte strings, as the system passes them to main, and it includes the
    // program name first.
    std::vector<const char*> argv{"Kestrix", bad.constData(), good.constData()};
    const ProgramArguments arguments = ParseProgramArguments(static_cast<int>(argv.size()), argv.data());

    CKestrixDlg dialog;
    dialog.Create();
    dialog.AddArguments(arguments.files);
    // Only gut.mts is listed. The file named with U+FFFD exists but is not taken in place of the
    // refused argument.
    EXPECT_EQ(ColumnTexts(dialog, kColInputPath), QStringList{QFile::decodeName(good)});
    ASSERT_EQ(m_boxes.Boxes().size(), 1);
    // The message names the refused argument as the lossy UTF-8 decoding of its bytes.
    EXPECT_EQ(m_boxes.Boxes().front().text, InexactNamesMessage({QString::fromUtf8(bad)}));
    dialog.DestroyWindow();
    ::unlink(bad.constData());
}

} // namespace
