// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RealProgram.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <utility>

namespace testsupport {

// Only keeps the setup; nothing is written or started until Start.
RealProgram::RealProgram(RealProgramSetup setup) : m_setup(std::move(setup)) {}

RealProgram::~RealProgram()
{
    // A program still running is killed and waited for, up to ten seconds, so that the QProcess is
    // not destroyed while its child runs.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

bool RealProgram::Start(const QStringList& arguments, const QString& probeOut)
{
    const QString home = m_setup.home;
    const QString config = home + QStringLiteral("/config/Kestrix");
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(config);
    QDir().mkpath(runtime);
    // XDG_RUNTIME_DIR must belong to the user alone (0700), so the folder is restricted before the
    // program sees it.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile ini(config + QStringLiteral("/Kestrix.ini"));
    // The settings are written only when the file is missing, so a second Start in the same home
    // keeps what the program saved; a failed open or write returns false before anything is
    // started.
    if (!ini.exists() && (!ini.open(QIODevice::WriteOnly) || ini.write(m_setup.settings.toUtf8()) < 0)) {
        return false;
    }
    ini.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These are dropped so the program reaches neither the developer's display nor their
    // configuration folders; DISPLAY comes back only from the setup.
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY", "XDG_CONFIG_HOME", "APPDATA", "U3_APP_DATA_PATH"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/state"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!m_setup.display.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), m_setup.display);
    }
    environment.insert(QStringLiteral("LD_PRELOAD"), m_setup.probe);
    // A sanitized program wants its runtime first; the probe goes before it and does nothing it would see.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0:detect_leaks=0"));
    environment.insert(QStringLiteral("KESTRIX_PROBE_OUT"), probeOut);
    environment.insert(QStringLiteral("KESTRIX_PROBE_PROFILE"), m_setup.profile);
    environment.insert(QStringLiteral("KESTRIX_PROBE_ANSWER"), m_setup.answer);
    m_process.setProcessEnvironment(environment);
    // Error output goes straight to the test's own, while standard output stays in the QProcess.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(m_setup.program, arguments);
    return m_process.waitForStarted(10000);
}

int RealProgram::WaitForExit(int timeoutMs)
{
    // A program already gone makes waitForFinished fail while its state is NotRunning, and that
    // case still reports its exit: a normal exit with code 3 gives 3, a crash or a timeout -1.
    if (!m_process.waitForFinished(timeoutMs) && m_process.state() != QProcess::NotRunning) {
        return -1;
    }
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

QStringList ProbeLines(const QString& probeOut, const QString& kind)
{
    QFile file(probeOut);
    QStringList texts;
    if (!file.open(QIODevice::ReadOnly)) {
        return texts;
    }
    // The tab belongs to the prefix: with kind "status", "status\tdone" yields "done" while
    // "statusbar\tx" is skipped; a missing file gives an empty list.
    const QString prefix = kind + u'\t';
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(prefix)) {
            texts.append(line.mid(prefix.size()));
        }
    }
    return texts;
}

} // namespace testsupport
