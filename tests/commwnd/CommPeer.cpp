// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second process for the tests of the communication windows.
//   commwnd_peer child                 an updater's window: prints what it receives and "refused" for a block
//                                      of an unknown version, ends after 20 s
//   commwnd_peer send <pid> <kind> [t] sends one message to the main program's or updater's window of pid
//                                      (t: a text sent as UTF-16 with terminator; kind 1 sends a block
//                                      whose title is t); prints "result <n>"
//   commwnd_peer parent [args...]     a main program's window: prints its arguments and every message
//                                      received, ends after a delete request or 20 s
//   commwnd_peer (no arguments)        a stand-in for the updater as the main program starts it: reports
//                                      what it received, asks to be closed, waits
//                                      for the main program's window to come back and asks to be deleted;
//                                      with KESTRIX_PEER_FAIL=exit it ends at once with 127, as an updater
//                                      whose libraries are missing, with KESTRIX_PEER_FAIL=silent it shows no
//                                      window and waits 20 s
// Output goes to the file named by KESTRIX_PEER_REPORT when that is set, else to stdout.
#include "common/commwnd/CMyCommWndChild.h"
#include "common/commwnd/SendCopyData.h"
#include "resources/strings/SharedStrings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QtEndian>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// One line of output: to the file named by KESTRIX_PEER_REPORT when set, else to stdout.
void Print(const QString& line)
{
    const QString report = qEnvironmentVariable("KESTRIX_PEER_REPORT");
    if (report.isEmpty()) {
        std::printf("%s\n", line.toUtf8().constData());
        std::fflush(stdout);
        return;
    }
    QFile file(report);
    if (file.open(QIODevice::Append)) {
        file.write(line.toUtf8() + '\n');
    }
}

QString Fields(const UPDATE_PARAM& p)
{
    return QStringList{QString::number(p.bDebug),  ParamText(p.szFenstertitel), ParamText(p.szCmdLine),
                       ParamText(p.szTestVersion), ParamText(p.szTestModule),   ParamText(p.szLoadModule),
                       ParamText(p.szTempPath),    ParamText(p.szZielPathFile)}
        .join(u'|');
}

QByteArray Utf16(const QString& text)
{
    QByteArray bytes(2 * (text.size() + 1), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        qToLittleEndian<quint16>(text[i].unicode(), bytes.data() + 2 * i);
    }
    return bytes;
}

int Send(const QStringList& args)
{
    const pid_t pid = static_cast<pid_t>(args.value(2).toLongLong());
    const auto kind = static_cast<std::uint32_t>(args.value(3).toUInt());
    const QString text = args.value(4);
    CommWindow target = FindWindowOfProcess(pid, QString::fromLatin1(kParentWindowName));
    if (target.IsNull()) {
        target = FindWindowOfProcess(pid, QString::fromLatin1(kChildWindowName));
    }
    QByteArray data;
    if (kind == kCopyDataParameters) {
        UPDATE_PARAM param;
        SetParamText(param.szFenstertitel, text);
        data = param.ToBytes();
    } else if (!text.isEmpty()) {
        data = Utf16(text);
    }
    Print(QStringLiteral("result %1").arg(SendCopyData(target, QString::fromLatin1(kChildWindowName), kind, data)));
    return target.IsNull() ? 2 : 0;
}

class PrintingParent : public CommEndpoint
{
protected:
    qint64 OnCopyData(const CommWindow& sender, const COPYDATASTRUCT& data) override
    {
        QString text;
        const auto* bytes = static_cast<const char*>(data.lpData);
        for (std::uint32_t i = 0; i + 1 < data.cbData; i += 2) {
            const char16_t unit = qFromLittleEndian<quint16>(bytes + i);
            if (unit == 0) {
                break;
            }
            text += QChar(unit);
        }
        Print(QStringLiteral("kind %1 from %2 %3").arg(data.dwData).arg(sender.pid).arg(text));
        if (data.dwData == kCopyDataDelete) {
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return 0;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // As either program does at its start: the shared libraries' texts are what this stand-in shows.
    platform::InstallStringTable(SharedStringTable());
    const QStringList args = QCoreApplication::arguments();
    const QString mode = args.value(1);
    if (mode == u"send") {
        return Send(args);
    }
    if (mode == u"parent") {
        PrintingParent parent;
        if (!parent.Create(QString::fromLatin1(kParentWindowName))) {
            return 1;
        }
        Print(QStringLiteral("args ") + args.mid(2).join(u'|'));
        QTimer::singleShot(20000, &app, &QCoreApplication::quit);
        return app.exec();
    }
    const bool standIn = mode.isEmpty();
    const QByteArray failure = qgetenv("KESTRIX_PEER_FAIL");
    if (standIn && failure == "exit") {
        return 127;
    }
    if (standIn && failure == "silent") {
        std::this_thread::sleep_for(std::chrono::seconds(20));
        return 0;
    }
    CMyCommWndChild window;
    QObject::connect(&window, &CMyCommWndChild::WindowTitle,
                     [](const QString& t) { Print(QStringLiteral("title ") + t); });
    QObject::connect(&window, &CMyCommWndChild::ShowText, [](QString t) {
        Print(QStringLiteral("text ") + t.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n")));
    });
    QObject::connect(&window, &CMyCommWndChild::RecordRefused, [] { Print(QStringLiteral("refused")); });
    QObject::connect(&window, &CMyCommWndChild::ParametersArrived, [&window, standIn] {
        Print(QStringLiteral("params ") + Fields(window.GetParameters()));
        if (!standIn) {
            return;
        }
        std::thread([&window] {
            const auto start = std::chrono::steady_clock::now();
            const CommWindow parent = window.GetParentWindow();
            window.RequestClose();
            const auto waited = std::chrono::steady_clock::now() - start;
            Print(QStringLiteral("closed %1 %2")
                      .arg(IsWindow(parent) ? u"present" : u"gone")
                      .arg(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count() < 9000 ? u"early"
                                                                                                        : u"late"));
            // The main program comes back (in the tests: opens its window again) and takes the request.
            WaitForWindowOfProcess(parent.pid, parent.csName, 100, 50);
            Print(QStringLiteral("delete %1").arg(window.RequestDelete()));
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }).detach();
    });
    if (!window.CreateMyWindow()) {
        Print(QStringLiteral("no window"));
        return 1;
    }
    Print(QStringLiteral("ready %1").arg(window.GetStarterProcess()));
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);
    return app.exec();
}
