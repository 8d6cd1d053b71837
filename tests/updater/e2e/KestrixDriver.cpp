// Kestrix as a user drives it in the end-to-end update test: the real program, which chooses
// "Hilfe / Zephyrel ..." as soon as its main window is there.
#include "app/CKestrixApp.h"
#include "ui/CKestrixDlg.h"

#include <QApplication>
#include <QTimer>

namespace {
constexpr int kCommandUpdate = 32779;
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrix"));
    CKestrixApp theApp;
    if (!theApp.InitInstance()) {
        return 1;
    }
    QTimer::singleShot(0, [&theApp] { theApp.MainWindow()->ExecuteCommand(kCommandUpdate); });
    return QApplication::exec();
}
