// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/logic/InstallSequence.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "resources/UpdaterStringIds.h"
#include "updater/logic/InstallFile.h"
#include "updater/logic/UpdateChannel.h"
#include "updater/logic/UpdaterSettings.h"
#include "updater/logic/VerifiedDownload.h"

#include <QFile>

#include <chrono>
#include <ctime>
#include <thread>

using Step = InstallProgress::Step;

namespace {

// What the user is told when the download failed.
Step FailureStep(DownloadFailure failure)
{
    // A transfer failure and the None value both fall through to NoConnection.
    switch (failure) {
    case DownloadFailure::DiskFull:
        return Step::DiskFull;
    case DownloadFailure::LocalFile:
        return Step::SaveFailed;
    case DownloadFailure::NotSigned:
        return Step::NotSigned;
    case DownloadFailure::None:
    case DownloadFailure::Transfer:
        break;
    }
    return Step::NoConnection;
}

} // namespace

InstallSequence::InstallSequence(UpdateChannel& channel, const UpdaterSettings& settings)
    : m_channel(channel), m_settings(settings)
{}

// Stores the names even when it returns false. The download goes into the temp folder under the
// server file's name: temp path "/tmp/z/" and name "prog" give "/tmp/z/prog".
bool InstallSequence::Prepare(const UpdateParameters& parameters, const SignedUpdate& update)
{
    m_update = update;
    m_csQuellDatei = parameters.szLoadModule;
    m_csZielDatei = parameters.szTempPath + m_csQuellDatei;
    m_csModulFileName = parameters.szZielPathFile;
    m_csRestart = parameters.szCmdLine;
    m_bDebug = parameters.bDebug != 0;
    if (m_bDebug) {
        platform::ShowMessageBox(
            platform::LoadString(IDS_DEBUG_FILES).arg(m_csQuellDatei, m_csZielDatei, m_csModulFileName));
    }
    // Checked after the diagnostic box, so diagnostic mode shows the names even when they are
    // empty.
    if (m_csZielDatei.isEmpty() || m_csQuellDatei.isEmpty()) {
        return false;
    }
    // The flags are reset only on success, so a refused Prepare leaves them as they were.
    m_bCancelRequested = 0;
    m_bDownloadKept = 0;
    return true;
}

// Every outcome but Replaced ends with OnIdle; Replaced returns early, because the new program has
// already been started.
void InstallSequence::Run(InstallProgress& progress, const std::atomic<int>& stop)
{
    QString error;
    DownloadFailure failure = DownloadFailure::None;
    const int result = Download(progress, stop, error, failure);
    if (result == kDownloadComplete) {
        progress.OnStep(Step::Downloaded);
        // With no program file to replace, the downloaded file is not removed here.
        if (m_csModulFileName.isEmpty()) {
            progress.OnStep(Step::NoTarget);
        } else if (Replace(stop)) {
            progress.OnStep(Step::Replaced);
            return;
        } else {
            // Set before the step is reported, so the view already sees the kept download when it
            // reacts to CopyFailed.
            m_bDownloadKept = 1;
            progress.OnStep(Step::CopyFailed);
        }
    } else if (result == kDownloadCancelled) {
        progress.OnStep(Step::Cancelled);
    } else {
        progress.OnStep(FailureStep(failure));
        if (m_bDebug) {
            platform::ShowMessageBox(platform::LoadString(IDS_DEBUG_DOWNLOAD).arg(error));
        }
    }
    progress.OnIdle();
}

int InstallSequence::Download(InstallProgress& progress, const std::atomic<int>& stop, QString& error,
                              DownloadFailure& failure)
{
    // The address is the configured update folder plus the server's file name; the signed size and
    // hash are passed along for checking.
    DownloadRequest request{m_settings.downloadUrl + m_csQuellDatei, m_csZielDatei, m_update.size, m_update.sha256,
                            m_settings.http};
    // The view's stop flag also serves as the HTTP abort flag, so closing ends a waiting transfer;
    // the user's cancel flag goes to DownloadVerified separately.
    request.http.abort = &stop;
    const qint64 total = request.size;
    const std::time_t start = std::time(nullptr);
    progress.OnDownloadStarted(total);
    const int result = DownloadVerified(
        request, m_bCancelRequested,
        [&progress, total, start](qint64 received) {
            // Speed uses whole seconds: 3072 KB after 4 s gives 768 KB/s. The percent is
            // truncated, so 1500 of 2000 bytes gives 75.
            const std::time_t elapsed = std::time(nullptr) - start;
            const qint64 kilobytes = received / 1024;
            const double speed = elapsed > 0 ? static_cast<double>(kilobytes) / static_cast<double>(elapsed) : 0.0;
            const float fraction = static_cast<float>(received) / static_cast<float>(total);
            progress.OnDownloadProgress(received, speed, static_cast<int>(fraction * 100));
        },
        &error, &failure);
    progress.OnDownloadEnded();
    return result;
}

bool InstallSequence::Replace(const std::atomic<int>& stop)
{
    // The main program is asked to close first, because its file is about to be replaced. Then up
    // to kCopyTries attempts follow, 100 ms apart (about 4.9 s), ending early when stop is set.
    m_channel.RequestClose();
    int failures = 0;
    int lastError = 0;
    // The file is checked once more while it is copied: only the signed bytes are installed.
    while ((lastError = InstallFileCopy(m_csZielDatei, m_csModulFileName, m_update.sha256)) != 0) {
        // failures counts failed attempts, so the diagnostic box reports 0 after a first-try
        // success.
        if (++failures >= kCopyTries || stop != 0) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kCopyWaitMs));
    }
    const bool bOk = lastError == 0;
    if (m_bDebug) {
        platform::ShowMessageBox(platform::LoadString(IDS_DEBUG_COPIED)
                                     .arg(failures)
                                     .arg(m_csZielDatei, m_csModulFileName)
                                     .arg(bOk ? 1 : 0)
                                     .arg(lastError));
    }
    // Only after a successful copy is the download removed and the new program started and asked
    // to delete the updater.
    if (bOk) {
        QFile::remove(m_csZielDatei);
        m_channel.CreateNewProcess(m_csRestart);
        m_channel.RequestDelete();
    }
    return bOk;
}

void InstallSequence::DiscardDownload()
{
    QFile::remove(m_csZielDatei);
    // Uses the same restart command line as Replace; here it starts the unchanged old program.
    m_channel.CreateNewProcess(m_csRestart);
}

bool InstallSequence::MoveDownload(const QString& target)
{
    // The download is removed only after the checked copy succeeds; on failure it stays for
    // another try.
    if (InstallFileCopy(m_csZielDatei, target, m_update.sha256) != 0) {
        return false;
    }
    QFile::remove(m_csZielDatei);
    return true;
}
