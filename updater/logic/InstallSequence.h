// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/logic/InstallProgress.h"
#include "updater/logic/SignedUpdate.h"
#include "updater/logic/VerifiedDownload.h"

#include <QString>

#include <atomic>

class UpdateChannel;
struct UpdateParameters;
struct UpdaterSettings;

// The installation of a newer program: download the signed file into the updater's folder, ask the main
// program to close, put the file in place of the main program's (checked once more, with retries), start
// the new program, ask it to delete the updater and remove the download. When the program file cannot be
// replaced, the download is kept: the user may move it by hand, and closing then removes it and starts
// the old program again.
class InstallSequence
{
public:
    // How often and how long the replacement is tried.
    static constexpr int kCopyTries = 50;
    static constexpr int kCopyWaitMs = 100;

    InstallSequence(UpdateChannel& channel, const UpdaterSettings& settings);

    // Takes the names from the parameters and the signed entry for the next Run (in diagnostic mode it
    // shows them). False when there is no file to download: without a name the address would be the
    // update folder and the local path a folder.
    bool Prepare(const UpdateParameters& parameters, const SignedUpdate& update);
    // Runs the whole sequence in the calling (worker) thread and reports to progress. stop set means that
    // the view is going: the transfer and the retries end soon.
    void Run(InstallProgress& progress, const std::atomic<int>& stop);

    // The user's cancel: the download ends and counts as cancelled.
    void RequestCancel() { m_bCancelRequested = 1; }
    bool IsCancelRequested() const { return m_bCancelRequested != 0; }
    // True after a failed replacement, while the download is kept.
    bool IsDownloadKept() const { return m_bDownloadKept != 0; }
    // Closing after a failed replacement: the download goes and the old program is started again.
    void DiscardDownload();
    // The user's move of the kept download to target: a checked copy, after which the download goes.
    bool MoveDownload(const QString& target);

    // The local download path.
    const QString& LocalFile() const { return m_csZielDatei; }

private:
    int Download(InstallProgress& progress, const std::atomic<int>& stop, QString& error, DownloadFailure& failure);
    bool Replace(const std::atomic<int>& stop);

    UpdateChannel& m_channel;
    const UpdaterSettings& m_settings;
    QString m_csQuellDatei;    // the file's name on the server
    QString m_csZielDatei;     // the local download path
    QString m_csModulFileName; // the main program's file that the download replaces
    QString m_csRestart;       // the command line that starts the main program again
    bool m_bDebug = false;
    SignedUpdate m_update;
    std::atomic<int> m_bCancelRequested{0};
    std::atomic<int> m_bDownloadKept{0};
};
