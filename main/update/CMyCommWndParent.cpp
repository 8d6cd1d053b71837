// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/update/CMyCommWndParent.h"

#include "common/commwnd/ProgramStart.h"
#include "common/commwnd/SendCopyData.h"
#include "common/platform/ArgumentSplitter.h"
#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "common/platform/TempPath.h"
#include "common/platform/VersionRecord.h"
#include "main/settings/ModuleVersion.h"
#include "main/update/ReplaceableProgram.h"
#include "main/update/UpdaterDeletion.h"
#include "main/update/UpdaterStartWatch.h"
#include "main/update/WriteUpdaterResource.h"
#include "resources/MainStringIds.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QtEndian>

#include <mutex>
#include <set>
#include <thread>

#include <csignal>
#include <cstdlib>
#include <unistd.h>

// The updaters this program started that have not ended yet; the threads that wait for their end remove
// them, so that a later process with a reused id is never taken for one.
struct CMyCommWndParent::StartedUpdaters
{
    std::mutex mutex;
    std::set<pid_t> pids;
};

namespace {

const char16_t kModuleName[] = u"Kestrix";

// How long a started updater has to show its communication window, and how often it is looked for. The
// window stays usable meanwhile. A healthy updater shows its window well within this even on a busy machine
// (at most 1.5 s seen with eight compilers sharing every core); the user hears of a failure within 2 s.
constexpr int kAnswerLimitMs = 1900;
constexpr int kLookIntervalMs = 50;

// A value does not fit its field: the launch is refused rather than sending a cut path.
void ShowValueTooLong(const QString& what, qsizetype length, std::size_t maxUnits)
{
    platform::ShowMessageBox(platform::LoadString(IDS_UPDATE_VALUE_TOO_LONG).arg(what).arg(length).arg(maxUnits),
                             platform::MsgButtons::Ok, platform::MsgIcon::Warning);
}

template <std::size_t N> bool SetOrRefuse(ParamTextField<N>& field, const QString& text, const QString& what)
{
    if (SetParamText(field, text)) {
        return true;
    }
    ShowValueTooLong(what, text.size(), N);
    return false;
}

// The path of a delete request: UTF-16 up to the terminator, never past the message's data.
QString DeleteRequestPath(const COPYDATASTRUCT& data)
{
    QString path;
    if (data.lpData == nullptr) {
        return path;
    }
    const auto* bytes = static_cast<const char*>(data.lpData);
    const std::uint32_t units = data.cbData / 2;
    for (std::uint32_t i = 0; i < units; ++i) {
        const char16_t unit = qFromLittleEndian<quint16>(bytes + 2 * i);
        if (unit == u'\0') {
            break;
        }
        path += QChar(unit);
    }
    return path;
}

} // namespace

QString RestartCommandLine(const QString& programPath, const QStringList& arguments)
{
    QString quotedPath = QuoteArgument(programPath);
    if (!quotedPath.startsWith(u'"')) {
        quotedPath = u'"' + quotedPath + u'"';
    }
    return quotedPath + u' ' + JoinArgumentString(arguments);
}

CMyCommWndParent::CMyCommWndParent(QObject* parent)
    : CommEndpoint(parent), m_bUpdaterEmbedded(HasUpdaterResource()),
      m_pStartedUpdaters(std::make_shared<StartedUpdaters>())
{}

CMyCommWndParent::~CMyCommWndParent() = default;

bool CMyCommWndParent::CreateMyWindow()
{
    return Create(QString::fromLatin1(kParentWindowName));
}

int CMyCommWndParent::LaunchUpdater()
{
    if (!IsCreated()) {
        // A window that could not be made says why; one never asked for says so.
        if (CreateError().isEmpty()) {
            platform::ShowMessageBox(platform::LoadString(IDS_UPDATE_NO_WINDOW));
        } else {
            platform::ShowMessageBox(platform::LoadString(IDS_UPDATE_IMPOSSIBLE_WHY).arg(CreateError()),
                                     platform::MsgButtons::Ok, platform::MsgIcon::Warning);
        }
        return 0;
    }
    const QString programPath = platform::OwnProgramFile();
    // The package manager keeps this file: the updater would fight it, or fail to write it. A build without
    // the updater is a distribution's, whose package manager brings the updates.
    if (!m_bUpdaterEmbedded || !IsReplaceableProgramFile(programPath, m_csPackagedProgramFile)) {
        platform::ShowMessageBox(platform::LoadString(IDS_UPDATE_PACKAGED).arg(programPath), platform::MsgButtons::Ok,
                                 platform::MsgIcon::Information);
        return 0;
    }
    const QString tempPath = platform::TempPath();

    // Everything but the folder is known before anything is made, so that a value too long for its field
    // refuses the launch before a file is written.
    UPDATE_PARAM param;
    param.bDebug = 0;
    SetParamText(param.szFenstertitel, platform::LoadString(IDS_UPDATE_WINDOW_TITLE));
    SetParamText(param.szTestModule, QString::fromUtf16(kModuleName));
    SetParamText(param.szLoadModule, QString::fromUtf16(kModuleName));
    const QString cmdLine = RestartCommandLine(programPath, QCoreApplication::arguments().mid(1));
    if (!SetOrRefuse(param.szCmdLine, cmdLine, platform::LoadString(IDS_UPDATE_VALUE_COMMAND)) ||
        !SetOrRefuse(param.szTestVersion, GetModuleVersionText(), platform::LoadString(IDS_UPDATE_VALUE_VERSION)) ||
        !SetOrRefuse(param.szZielPathFile, programPath, platform::LoadString(IDS_UPDATE_VALUE_PROGRAM))) {
        return 0;
    }

    // A new folder of this user only; its name cannot be guessed in advance.
    QString folder = platform::CreateTempFolder(QStringLiteral("Zephyrel-"));
    const bool ownFolder = !folder.isEmpty();
    if (!ownFolder) {
        folder = tempPath;
    }
    const QByteArray encodedFolder = QFile::encodeName(folder);
    auto removeFolder = [&] {
        if (ownFolder) {
            rmdir(encodedFolder.constData()); // goes only when empty
        }
    };
    if (!SetOrRefuse(param.szTempPath, folder, platform::LoadString(IDS_UPDATE_VALUE_TEMP_FOLDER))) {
        removeFolder();
        return 0;
    }

    const QString updaterPath = folder + QString::fromLatin1(kUpdaterFileName);
    const UpdaterWrite written = WriteUpdaterFile(updaterPath);
    if (written == UpdaterWrite::NoResource) {
        removeFolder();
        return 0;
    }
    if (!ownFolder) {
        m_bLaunchUsedTempPath = true;
    }

    pid_t pid = 0;
    if (written == UpdaterWrite::Written) {
        // The updater is recorded before it can speak, and forgotten by the thread that sees it end.
        std::lock_guard lock(m_pStartedUpdaters->mutex);
        pid = StartProgram({updaterPath}, [started = m_pStartedUpdaters](pid_t ended) {
            std::lock_guard endLock(started->mutex);
            started->pids.erase(ended);
        });
        if (pid > 0) {
            m_pStartedUpdaters->pids.insert(pid);
        }
    }
    if (pid <= 0) {
        if (written == UpdaterWrite::Written) {
            unlink(QFile::encodeName(updaterPath).constData());
        }
        removeFolder();
        platform::ShowMessageBox(platform::LoadString(IDS_UPDATE_IMPOSSIBLE));
        return 0;
    }
    m_nPartnerPid = pid;
    m_hwndPartner = CommWindow();
    m_param = param;
    WatchUpdaterStart(pid, updaterPath, ownFolder ? folder : QString());
    return 1;
}

void CMyCommWndParent::WatchUpdaterStart(pid_t pid, const QString& updaterPath, const QString& ownFolder)
{
    const std::shared_ptr<StartedUpdaters> started = m_pStartedUpdaters;
    auto* watch = new UpdaterStartWatch(
        pid,
        [started, pid] {
            std::lock_guard lock(started->mutex);
            return started->pids.count(pid) != 0;
        },
        kAnswerLimitMs, kLookIntervalMs, this);
    connect(watch, &UpdaterStartWatch::WindowFound, this,
            [this, watch, bytes = m_param.ToBytes()](const CommWindow& window) {
                watch->deleteLater();
                m_hwndPartner = window;
                std::thread([window, bytes] {
                    // The answer is not read.
                    SendCopyData(window, QString::fromLatin1(kParentWindowName), kCopyDataParameters, bytes);
                }).detach();
            });
    connect(watch, &UpdaterStartWatch::Failed, this,
            [this, watch, pid, updaterPath, ownFolder](UpdaterStartWatch::Failure failure) {
                watch->deleteLater();
                {
                    // Only a process that has not been reaped yet is still ours to end.
                    std::lock_guard lock(m_pStartedUpdaters->mutex);
                    if (m_pStartedUpdaters->pids.count(pid) != 0) {
                        kill(pid, SIGKILL);
                    }
                }
                unlink(QFile::encodeName(updaterPath).constData());
                if (!ownFolder.isEmpty()) {
                    rmdir(QFile::encodeName(ownFolder).constData()); // goes only when empty
                }
                platform::ShowMessageBox(failure == UpdaterStartWatch::Failure::Ended
                                             ? platform::LoadString(IDS_UPDATE_NOT_STARTED)
                                             : platform::LoadString(IDS_UPDATE_NO_ANSWER),
                                         platform::MsgButtons::Ok, platform::MsgIcon::Warning);
            });
}

bool CMyCommWndParent::IsAcceptedSender(pid_t pid) const
{
    if (pid <= 0) {
        return false;
    }
    if (pid == getppid()) {
        return true;
    }
    std::lock_guard lock(m_pStartedUpdaters->mutex);
    return m_pStartedUpdaters->pids.count(pid) != 0;
}

qint64 CMyCommWndParent::OnCopyData(const CommWindow& sender, const COPYDATASTRUCT& data)
{
    if (!IsAcceptedSender(sender.pid)) {
        return 0;
    }
    m_hwndPartner = sender;
    m_nPartnerPid = sender.pid;
    switch (data.dwData) {
    case kCopyDataDelete:
        OnDeleteRequest(data);
        return 0;
    case kCopyDataClose:
        // As a posted close: the dialog closes after this answer has gone back.
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT CloseRequested(); }, Qt::QueuedConnection);
        return 1;
    default:
        return 0;
    }
}

void CMyCommWndParent::OnDeleteRequest(const COPYDATASTRUCT& data)
{
    m_csDeletePath = DeleteRequestPath(data);
    const QString tempPath = platform::TempPath();
    const std::optional<UpdaterDeleteTarget> target =
        CheckUpdaterDeletePath(m_csDeletePath, tempPath, m_bLaunchUsedTempPath);
    if (!target) {
        return;
    }
    QPointer<CMyCommWndParent> guard(this);
    std::thread([tempPath, target = *target, guard] {
        const bool deleted = DeleteUpdaterFile(tempPath, target);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, deleted] {
                if (!guard.isNull()) {
                    Q_EMIT guard->UpdaterDeleted(deleted);
                }
            },
            Qt::QueuedConnection);
    }).detach();
}
