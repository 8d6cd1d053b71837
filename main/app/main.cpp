// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/ChildGuard.h"
#include "common/platform/StringTable.h"
#include "common/platform/VersionRecord.h"
#include "common/ui/FontConfiguration.h"
#include "common/ui/GermanQtTexts.h"
#include "main/app/CKestrixApp.h"
#include "main/app/FrameGapProbe.h"
#include "main/desktop/DesktopInstance.h"
#include "main/input/ProgramArguments.h"
#include "main/settings/ModuleVersion.h"
#include "main/settings/SettingsLocation.h"
#include "main/ui/CKestrixDlg.h"
#include "resources/MainIds.h"
#include "resources/strings/MainStrings.h"

#include <QApplication>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>

namespace {

void Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// --help, --version and a wrong option are answered before a display is touched: they work over ssh and
// in scripts. Returns the exit status, or -1 when the window is to open.
int AnswerCommandLine(const ProgramArguments& arguments)
{
    switch (arguments.action) {
    case ProgramArguments::Action::Help:
        Print(stdout, platform::LoadString(IDS_USAGE));
        return 0;
    case ProgramArguments::Action::Version: {
        const QString version = GetModuleVersionText();
        Print(stdout, platform::LoadString(IDS_VERSION_LINE).arg(QString(version).replace(u',', u'.')));
        return 0;
    }
    case ProgramArguments::Action::UnknownOption:
        Print(stderr, platform::LoadString(IDS_UNKNOWN_OPTION).arg(QString::fromLocal8Bit(arguments.unknownOption)));
        return 2;
    case ProgramArguments::Action::Run:
        break;
    }
    return -1;
}

// The display the window library will connect to: its -display option, else the environment's.
QByteArray DisplayName(const ProgramArguments& arguments)
{
    if (!arguments.display.isEmpty()) {
        return arguments.display;
    }
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    return wayland.isEmpty() ? qgetenv("DISPLAY") : "wayland:" + wayland;
}

} // namespace

int main(int argc, char* argv[])
{
    platform::InstallStringTable(MainStringTable());
    // The arguments as bytes, before the window library reads (and removes) its own.
    const ProgramArguments arguments = ParseProgramArguments(argc, argv);
    if (const int status = AnswerCommandLine(arguments); status >= 0) {
        return status;
    }
    // One program per desktop: a later start hands its files to the window that is open already and ends.
    DesktopInstance desktop(DisplayName(arguments),
                            DecideSettingsLocation(platform::OwnProgramFile(), [](const char* name) {
                                return qEnvironmentVariable(name);
                            }).file);
    const bool first = !arguments.newWindow && desktop.Claim();
    if (!arguments.newWindow && !first && desktop.HandOver(LocalNamesOfArguments(arguments.files))) {
        return 0;
    }
    // Before any thread starts: the guard that ends the converters when this program ends, however it does.
    platform::StartChildGuard();
    // Read while the application connects to the display.
    ui::StartFontConfiguration();
    QApplication application(argc, argv);
    // The window library splits every fill taller than about a hundred lines (a scroll bar, a window's
    // background) among the threads of its global pool and waits for them: for the small windows of this
    // program the waking and waiting cost far more than the painting. Its one remaining thread keeps the
    // library's own use of the pool working; the program itself starts no pool tasks.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QApplication::setApplicationName(QStringLiteral("Kestrix"));
    ui::InstallGermanQtTexts();
    // The desktop's menu entry of the installed program; Wayland takes the window's icon from it.
    QApplication::setDesktopFileName(QStringLiteral(KESTRIX_APP_ID));
    CKestrixApp theApp;
    if (!theApp.InitInstance()) {
        return 1;
    }
    // Files handed over by the desktop ("Öffnen mit", a drop on the icon) or typed after the program's name
    // come into the list as if dropped on it.
    theApp.MainWindow()->AddArguments(arguments.files);
    if (first && desktop.Listen()) {
        QObject::connect(
            &desktop, &DesktopInstance::FilesHandedOver, theApp.MainWindow(),
            [&theApp](const std::vector<QByteArray>& names) { theApp.MainWindow()->TakeHandedOver(names); });
    }
    FrameGapProbe::StartIfAsked(&application);
    return QApplication::exec();
}
