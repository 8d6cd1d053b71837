// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/mainwin/MainWindowTestSupport.h"

#include "common/platform/StringTable.h"
#include "common/ui/ResourceTables.h"
#include "main/input/InputListModel.h"
#include "main/settings/AppSettings.h"
#include "main/ui/CDlgStatusBar.h"
#include "main/ui/CKestrixDlg.h"
#include "main/ui/CNeuListCtrl.h"
#include "resources/MainIds.h"
#include "resources/dialogs/MainResources.h"
#include "resources/strings/MainStrings.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace mainwintest {

// Runs before each test. It installs the program's string and resource tables before any window
// reads them, points the settings at a fresh file inside this test's temporary directory, and
// stores a converter path there. The first assertion returns from SetUp when the directory could
// not be made, because every path below lives in it.
void MainWindowTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    platform::InstallStringTable(MainStringTable());
    ui::InstallResourceTables(MainResourceTables());
    SetSettingsFilePath(m_dir.filePath(QStringLiteral("Kestrix.ini")));
    WriteSetting(settings::kConverterPath, QStringLiteral("/usr/bin/ffmpeg"));
    // The list's journal of each test of its own: no test's list comes back in the next one.
    m_previousStateHome = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("state"))));
}

void MainWindowTest::TearDown()
{
    // Puts back the value that SetUp saved, so later tests and the rest of the process see their
    // own state folder again.
    qputenv("XDG_STATE_HOME", m_previousStateHome);
}

// Starts at the list's viewport and climbs its parents until one accepts drops. The drop event is
// sent only when the enter event was accepted, so a widget that refuses the drag never sees the
// drop.
void DropOnInputList(CKestrixDlg& dialog, const QMimeData& data)
{
    QWidget* list = dialog.InputList()->viewport();
    const QPoint local = list->rect().center();
    QWidget* target = list;
    while (target != nullptr && !target->acceptDrops()) {
        target = target->parentWidget();
    }
    ASSERT_NE(target, nullptr) << "nothing on the list takes drops";
    // Goes through global coordinates so the point stays the viewport's centre on screen, even
    // when the target is an ancestor with a different origin.
    const QPointF pos = target->mapFromGlobal(list->mapToGlobal(local));
    QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        return; // the desktop drops nothing where the drag was refused
    }
    QDropEvent drop(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

void DropFiles(CKestrixDlg& dialog, const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls.append(QUrl::fromLocalFile(path));
    }
    QMimeData data;
    data.setUrls(urls);
    DropOnInputList(dialog, data);
}

bool MakeFile(const QString& path, qint64 size)
{
    QFile file(path);
    // Fills the file with 'k' bytes. The result is true only when the whole size was written, so a
    // size of 0 gives an empty file and true whenever the open succeeds.
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(size, 'k')) == size;
}

bool SetModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    // Opened for reading and writing because setFileTime works on an open file; without Truncate
    // the contents stay as they are.
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Polls every 10 ms for a modal widget, from a timer that keeps firing inside the modal window's
// nested loop. The timer stops itself once the time has passed. With the default of 10000 ms,
// qWaitFor gives up after 10100 ms.
bool AnswerNextModal(const std::function<void(QWidget*)>& answer, const std::function<void()>& open, int timeoutMs)
{
    // The modal window runs its own event loop inside open(): look for it from a timer of that loop.
    bool answered = false;
    QTimer poll;
    poll.setInterval(10);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll.stop();
            answered = true;
            answer(modal);
        } else if (clock.elapsed() > timeoutMs) {
            poll.stop();
        }
    });
    poll.start();
    if (open) {
        open();
    }
    // A window posted for later opens once the event loop runs.
    (void)QTest::qWaitFor([&] { return answered || !poll.isActive(); }, timeoutMs + 100);
    return answered;
}

QStringList ColumnTexts(CKestrixDlg& dialog, int column)
{
    QStringList texts;
    const QAbstractItemModel* model = dialog.InputList()->model();
    // Asks the model the view displays for each row's text in the given column, using the default
    // display role of data().
    for (int row = 0; row < model->rowCount(); ++row) {
        texts.append(model->index(row, column).data().toString());
    }
    return texts;
}

void ChooseProfile(CKestrixDlg& dialog, const QString& group, const QString& profile)
{
    // The group is set before the profile. An assertion returns from the whole function, so a
    // missing group stops the call before the profile box is tried.
    for (const auto& [nID, text] : {std::pair{IDC_PROFILE_GROUP, group}, std::pair{IDC_PROFILE, profile}}) {
        auto* box = qobject_cast<QComboBox*>(dialog.GetDlgItem(nID));
        ASSERT_NE(box, nullptr);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, so handlers that react only to a user's
        // choice would not run without this signal.
        Q_EMIT box->activated(index);
    }
}

QString CountPaneText(CKestrixDlg& dialog)
{
    CDlgStatusBar* bar = dialog.GetStatusBar();
    // Gives an empty text when the dialog has no status bar.
    return bar == nullptr ? QString() : bar->GetPaneText(bar->CommandToIndex(ID_STATUS_COUNT));
}

} // namespace mainwintest
