// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files named on the command line listed in the main window with the accessibility bridge on, as a screen
// reader switches it on, against the same with the bridge off.
//
//   bench_accessible_list bench [files] [rounds]   (run through run.sh: it needs a D-Bus session)
//
// The parent registers on the accessibility bus for the events a screen reader listens to, so that the
// bridge sends them. Each round starts this program twice as a child, once with
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 and once without, in alternating order; each child shows the main
// window, reads its accessible tree when the bridge is on (as a screen reader does when a window appears),
// hands it the files (default 10000) as the command line does and reports the milliseconds until they are
// listed with their output names and the events of that are handled. Prints the medians, and the median,
// minimum and maximum of the per-round ratios (bridge on / bridge off).
#include "common/platform/StringTable.h"
#include "common/ui/ResourceTables.h"
#include "main/settings/AppSettings.h"
#include "main/ui/CKestrixDlg.h"
#include "resources/dialogs/MainResources.h"
#include "resources/strings/MainStrings.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr char kListedTag[] = "listed-ms:";

// Reads every name of the window's accessible tree, as a screen reader does when a window appears; the
// interfaces it creates stay in the program's cache and take part in what follows.
int ReadTree(QAccessibleInterface* node)
{
    if (node == nullptr) {
        return 0;
    }
    int count = node->text(QAccessible::Name).isEmpty() ? 0 : 1;
    for (int i = 0; i < node->childCount(); ++i) {
        count += ReadTree(node->child(i));
    }
    return count;
}

int ListChild(const QString& folder, const QString& settingsFolder)
{
    platform::InstallStringTable(MainStringTable());
    ui::InstallResourceTables(MainResourceTables());
    SetSettingsFilePath(settingsFolder + QStringLiteral("/Kestrix.ini"));
    WriteSetting(settings::kConverterPath, QStringLiteral("/usr/bin/ffmpeg"));
    // The list's journal beside the settings, away from the user's.
    qputenv("XDG_STATE_HOME", QFile::encodeName(settingsFolder + QStringLiteral("/state")));
    QStringList paths;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        paths.append(folder + u'/' + name);
    }
    CKestrixDlg dialog;
    dialog.Create();
    // The bridge registers the window with the accessibility bus meanwhile.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    if (QAccessible::isActive()) {
        ReadTree(QAccessible::queryAccessibleInterface(&dialog));
    }
    QElapsedTimer timer;
    timer.start();
    dialog.AddPaths(paths);
    QApplication::processEvents();
    const qint64 ms = timer.elapsed();
    std::printf("%s %lld %d %d\n", kListedTag, static_cast<long long>(ms), dialog.Rows().Count(),
                QAccessible::isActive() ? 1 : 0);
    dialog.DestroyWindow();
    return 0;
}

// One child's milliseconds, or -1 when it failed or the bridge was not as asked.
double TimeChild(const QString& self, const QString& folder, const QString& settingsFolder, bool bridge, int files)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    if (bridge) {
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    }
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {QStringLiteral("child"), folder, settingsFolder});
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
        std::fprintf(stderr, "the child failed\n");
        return -1;
    }
    const QByteArray output = child.readAllStandardOutput();
    const qsizetype at = output.indexOf(kListedTag);
    const QList<QByteArray> fields =
        at < 0 ? QList<QByteArray>() : output.mid(at + qsizetype(sizeof kListedTag - 1)).trimmed().split(' ');
    if (fields.size() < 3 || fields[1].toInt() != files || (fields[2].toInt() != 0) != bridge) {
        std::fprintf(stderr, "the child reported %s\n", output.constData());
        return -1;
    }
    return fields[0].toDouble();
}

// Registers for the events a screen reader listens to, as it does on the accessibility bus, so that the
// programs send them. The connection stays open while the children run. False when there is no such bus.
bool ListenAsAScreenReader()
{
    QDBusMessage getAddress =
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(getAddress);
    if (!address.isValid()) {
        return false;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("screen-reader"));
    if (!bus.isConnected()) {
        return false;
    }
    for (const char* event : {"object:", "window:", "focus:"}) {
        QDBusMessage registration = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        registration << QString::fromLatin1(event);
        if (bus.call(registration).type() == QDBusMessage::ErrorMessage) {
            return false;
        }
    }
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int Bench(const QString& self, int files, int rounds)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        std::fprintf(stderr, "no D-Bus session: run bench/accessibility/run.sh\n");
        return 1;
    }
    if (!ListenAsAScreenReader()) {
        std::fprintf(stderr, "no accessibility bus to listen on\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Karte"));
    QDir().mkpath(folder);
    for (int i = 0; i < files; ++i) {
        QFile file(folder + QStringLiteral("/%1.MTS").arg(i, 5, 10, QChar(u'0')));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(i % 5000, 'x'));
    }
    std::vector<double> on;
    std::vector<double> off;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        double ms[2] = {0, 0};
        // In alternating order, so that a change in the machine's load touches both alike.
        for (int i = 0; i < 2; ++i) {
            const bool bridge = (round + i) % 2 == 0;
            ms[bridge ? 1 : 0] = TimeChild(self, folder, dir.path(), bridge, files);
            if (ms[bridge ? 1 : 0] < 0) {
                return 1;
            }
        }
        off.push_back(ms[0]);
        on.push_back(ms[1]);
        ratios.push_back(ms[1] / std::max(1.0, ms[0]));
    }
    std::printf("%d files from the command line, %d rounds: listed with the accessibility bridge on %.0f ms, off "
                "%.0f ms (medians)\n",
                files, rounds, Median(on), Median(off));
    std::printf("on / off per round: median %.2f, min %.2f, max %.2f\n", Median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == QLatin1String("child") && arguments.size() >= 4) {
        return ListChild(arguments[2], arguments[3]);
    }
    const int files = arguments.value(2).toInt();
    const int rounds = arguments.value(3).toInt();
    return Bench(QCoreApplication::applicationFilePath(), files > 0 ? files : 10000, rounds > 0 ? rounds : 5);
}
