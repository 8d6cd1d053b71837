// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into an installed Kestrix with LD_PRELOAD, so that a test can see what the real program shows
// without any help from the program itself. Once the event loop runs it writes, one "kind<TAB>text" line
// each, to the file named by KESTRIX_PROBE_OUT:
//   title  the main window's title          row    the input path of each row of the input list
//   desktop  the menu entry the program names as its own
//   icon   the sizes of the main window's icon, "16x16,22x22,..."
//   modal  the title of a dialog that was already open (a start-up message, say)
// then opens the About dialog through its menu command, writes its controls as "about<TAB>id<TAB>text",
// closes it and ends the program.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace {

constexpr char kIdProperty[] = "dlgCtrlId";
constexpr int kInputList = 1003;
constexpr int kInputPathColumn = 1;

QFile& Out()
{
    static QFile file(qEnvironmentVariable("KESTRIX_PROBE_OUT"));
    if (!file.isOpen()) {
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    return file;
}

void Write(const QString& line)
{
    Out().write((line + u'\n').toUtf8());
    Out().flush();
}

QString PlainText(QString text)
{
    return text.remove(u'&');
}

QAction* AboutCommand(QWidget* pWnd)
{
    for (QAction* pAction : pWnd->findChildren<QAction*>()) {
        if (PlainText(pAction->text()).startsWith(QStringLiteral("Info über Kestrix"))) {
            return pAction;
        }
    }
    return nullptr;
}

// The main window is the visible one whose menu holds the About command.
QWidget* MainWindow()
{
    for (QWidget* pWnd : QApplication::topLevelWidgets()) {
        if (pWnd->isVisible() && AboutCommand(pWnd) != nullptr) {
            return pWnd;
        }
    }
    return nullptr;
}

void WriteAboutDialog(int nTriesLeft)
{
    QWidget* pDlg = QApplication::activeModalWidget();
    if (pDlg == nullptr) {
        if (nTriesLeft > 0) {
            QTimer::singleShot(20, qApp, [nTriesLeft] { WriteAboutDialog(nTriesLeft - 1); });
        } else {
            QCoreApplication::exit(3);
        }
        return;
    }
    Write(QStringLiteral("about\t0\t") + pDlg->windowTitle());
    for (QWidget* pWnd : pDlg->findChildren<QWidget*>()) {
        const int nId = pWnd->property(kIdProperty).toInt();
        QString text;
        if (auto* pLabel = qobject_cast<QLabel*>(pWnd)) {
            text = pLabel->text();
        } else if (auto* pEdit = qobject_cast<QLineEdit*>(pWnd)) {
            text = pEdit->text();
        } else {
            continue;
        }
        Write(QStringLiteral("about\t%1\t%2").arg(nId).arg(text));
    }
    pDlg->close();
    // The program ends once the dialog's own event loop has returned.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

void Probe()
{
    if (QWidget* pModal = QApplication::activeModalWidget()) {
        Write(QStringLiteral("modal\t") + pModal->windowTitle());
        QCoreApplication::exit(2);
        return;
    }
    QWidget* pMain = MainWindow();
    if (pMain == nullptr) {
        QCoreApplication::exit(4);
        return;
    }
    Write(QStringLiteral("title\t") + pMain->windowTitle());
    Write(QStringLiteral("desktop\t") + QGuiApplication::desktopFileName());
    QStringList sizes;
    for (const QSize& size : pMain->windowIcon().availableSizes()) {
        sizes.append(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    }
    Write(QStringLiteral("icon\t") + sizes.join(u','));
    for (auto* pView : pMain->findChildren<QAbstractItemView*>()) {
        if (pView->property(kIdProperty).toInt() != kInputList) {
            continue;
        }
        const QAbstractItemModel* pModel = pView->model();
        for (int nRow = 0; nRow < pModel->rowCount(); ++nRow) {
            Write(QStringLiteral("row\t") + pModel->index(nRow, kInputPathColumn).data().toString());
        }
    }
    // The dialog is modal: look at it from inside its own event loop.
    QTimer::singleShot(0, qApp, [] { WriteAboutDialog(100); });
    AboutCommand(pMain)->trigger();
}

void ScheduleProbe()
{
    // The first turn of the event loop comes after the program has shown its window and taken its files.
    QTimer::singleShot(0, qApp, Probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ScheduleProbe)
