// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/commwnd/CMyCommWndChild.h"

#include "common/commwnd/ProgramStart.h"
#include "common/commwnd/SendCopyData.h"
#include "common/platform/ArgumentSplitter.h"
#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "common/platform/UiThread.h"
#include "common/platform/VersionRecord.h"
#include "resources/SharedStringIds.h"

#include <QMetaObject>
#include <QtEndian>

#include <chrono>
#include <thread>

#include <unistd.h>

namespace {

// These two limits serve both RequestClose and CreateNewProcess, so either waits at most 100 × 100
// ms, about 10 seconds.
constexpr int kWaitTries = 100;
constexpr int kWaitIntervalMs = 100;

QString DebugText(const UPDATE_PARAM& param)
{
    // The loaded text takes the seven fields in the order given here, each passed through
    // ParamText first.
    return platform::LoadString(IDS_SHARED_DEBUG_PARAMETERS)
        .arg(ParamText(param.szFenstertitel), ParamText(param.szCmdLine), ParamText(param.szTestVersion),
             ParamText(param.szTestModule), ParamText(param.szLoadModule), ParamText(param.szTempPath),
             ParamText(param.szZielPathFile));
}

// A text as it travels in a delete request: UTF-16 little-endian with its terminator.
QByteArray Utf16WithTerminator(const QString& text)
{
    // The array starts zero-filled and holds one extra code unit, so the terminator needs no
    // write: "ab" gives 6 bytes, the last two zero.
    QByteArray bytes(2 * (text.size() + 1), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Each UTF-16 code unit is stored little-endian whatever the host byte order; characters
        // outside the basic plane go as their two surrogate units.
        qToLittleEndian<quint16>(text[i].unicode(), bytes.data() + 2 * i);
    }
    return bytes;
}

} // namespace

// The starter is read once, here; a later change of parent process does not change whose messages
// are accepted.
CMyCommWndChild::CMyCommWndChild(QObject* parent) : CommEndpoint(parent), m_nStarterPid(getppid()) {}

bool CMyCommWndChild::CreateMyWindow()
{
    return Create(QString::fromLatin1(kChildWindowName));
}

UPDATE_PARAM CMyCommWndChild::GetParameters() const
{
    std::lock_guard lock(m_mutex);
    return m_param;
}

CommWindow CMyCommWndChild::GetParentWindow() const
{
    std::lock_guard lock(m_mutex);
    return m_hwndParent;
}

qint64 CMyCommWndChild::OnCopyData(const CommWindow& sender, const COPYDATASTRUCT& data)
{
    // This check comes first, so a foreign message does not even change the partner window.
    if (sender.pid != m_nStarterPid) {
        return 0;
    }
    {
        std::lock_guard lock(m_mutex);
        // The partner is set for every accepted message, including kinds that are not handled
        // below.
        m_hwndParent = sender;
    }
    if (data.dwData != kCopyDataParameters) {
        return 0;
    }
    UPDATE_PARAM param;
    // lpData may be null when cbData is zero, as the endpoint passes an empty body.
    switch (UPDATE_PARAM::FromBytes(static_cast<const char*>(data.lpData), data.cbData, param)) {
    case UPDATE_PARAM::ReadResult::Ok:
        break;
    case UPDATE_PARAM::ReadResult::UnknownRecord:
        // Another program's build speaks another record: nothing is stored and no test starts.
        Q_EMIT RecordRefused();
        return kParametersRefused;
    case UPDATE_PARAM::ReadResult::Malformed:
        // A block cut short or overlong is not a parameter block of this protocol.
        return kParametersRefused;
    }
    {
        std::lock_guard lock(m_mutex);
        // Only the copy is made under the lock. The signals below are emitted after it is
        // released, so a directly connected slot that calls GetParameters does not block on this
        // non-recursive mutex.
        m_param = param;
    }
    Q_EMIT WindowTitle(ParamText(param.szFenstertitel));
    if (param.bDebug != 0) {
        Q_EMIT ShowText(DebugText(param));
    }
    // The queued call runs on this object's thread after OnCopyData has returned and its result
    // has been sent back.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT ParametersArrived(); }, Qt::QueuedConnection);
    return 0;
}

void CMyCommWndChild::ShowTextOnUiThread(const QString& text)
{
    // text is captured by reference, which holds only because the caller waits until the lambda
    // has run.
    platform::CallOnUiThread([this, &text] { Q_EMIT ShowText(text); });
}

void CMyCommWndChild::RequestClose()
{
    // The partner is read once, so the send and the wait concern the same window even if a message
    // changes the partner meanwhile.
    const CommWindow parent = GetParentWindow();
    SendCopyData(parent, QString::fromLatin1(kChildWindowName), kCopyDataClose, {});
    // The check comes before each sleep, so a window that is already gone returns at once;
    // otherwise at most about 10 seconds pass.
    for (int i = 0; i < kWaitTries && IsWindow(parent); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kWaitIntervalMs));
    }
}

qint64 CMyCommWndChild::RequestDelete()
{
    const QString ownPath = platform::OwnProgramFile();
    if (GetParameters().bDebug != 0) {
        ShowTextOnUiThread(platform::LoadString(IDS_SHARED_DEBUG_DELETE).arg(ownPath));
    }
    return SendCopyData(GetParentWindow(), QString::fromLatin1(kChildWindowName), kCopyDataDelete,
                        Utf16WithTerminator(ownPath));
}

bool CMyCommWndChild::CreateNewProcess(const QString& cmdLine)
{
    // bDebug is read once, so both boxes appear or neither, even if a new block arrives during the
    // wait.
    const bool debug = GetParameters().bDebug != 0;
    if (debug) {
        platform::ShowMessageBox(platform::LoadString(IDS_SHARED_DEBUG_BEFORE_START));
    }
    // A pid of zero or less means the start failed; the partner is then left as it was.
    const pid_t pid = StartProgram(SplitArgumentString(cmdLine));
    bool ok = false;
    CommWindow found;
    if (pid > 0) {
        ok = true;
        {
            std::lock_guard lock(m_mutex);
            // While the wait below runs, the partner already names the new process. The lock is
            // not held across the wait, so OnCopyData on the user-interface thread can still take
            // it.
            m_hwndParent = CommWindow{pid, QString()};
        }
        found = WaitForWindowOfProcess(pid, QString::fromLatin1(kParentWindowName), kWaitTries, kWaitIntervalMs);
        std::lock_guard lock(m_mutex);
        m_hwndParent = found;
    }
    if (debug) {
        // The window is known here by its process id.
        platform::ShowMessageBox(
            platform::LoadString(IDS_SHARED_DEBUG_AFTER_START)
                .arg(ok ? 1 : 0)
                .arg(QStringLiteral("%1").arg(static_cast<uint>(found.pid), 8, 16, QChar(u'0')).toUpper()));
    }
    return ok;
}
