// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/commwnd/CommEndpoint.h"
#include "common/commwnd/UPDATE_PARAM.h"

#include <QStringList>

#include <memory>

// The main program's communication window "KOMMUNIKATIONSFENSTER_PARENT" and the launch of the updater.
//
// How the main dialog uses it:
//   - owns one as a member and calls CreateMyWindow() during its initialisation;
//   - connects CloseRequested to its own closing path (the same one as the window's close box: it still
//     refuses while a batch runs); the signal arrives through the event queue, as a posted close does;
//   - tells it the program file that the system's package manager installed, in a packaged build;
//   - calls LaunchUpdater() for menu command 32779 ("Zephyrel ...") and ignores the result.
//
// Launching refuses, with a message, a program file that the updater must not or cannot replace (the
// package manager's, or one this user cannot write). Otherwise it writes the embedded updater into a new
// private temporary folder (mkdtemp), starts it without arguments and returns; the event loop then looks for
// the updater's window and sends it the parameter block from a worker thread. An updater that ends before
// its window appears, or shows none within 1.9 s, is ended, its file and folder are removed and the user is
// told. A value longer than its field in the block refuses the launch with a message. Failures are told to
// the user as the protocol says; a window that could not be made gives a message saying why (its
// communication folder), one never asked for "Erst muss CreateMyWindow aufgerufen
// werden".
//
// Answering: close requests (kind 3) and delete requests (kind 2) are accepted only from an updater that
// this program started and that is still running, or from this program's own parent process (the updater
// that restarted it); anything else is ignored. A delete request acts only on the file "Zephyrel" in a
// folder directly inside the temporary path (or in the temporary path itself when this program's launch had
// to use it), never through a link; a worker thread deletes the file and then its folder, the temporary
// path itself never.
class CMyCommWndParent : public CommEndpoint
{
    Q_OBJECT

public:
    explicit CMyCommWndParent(QObject* parent = nullptr);
    ~CMyCommWndParent() override;

    // Creates the window; false when it cannot be made.
    bool CreateMyWindow();

    // The program file that the system's package manager installed; empty (the default) when none did.
    void SetPackagedProgramFile(const QString& path) { m_csPackagedProgramFile = path; }
    // Whether the program carries the updater: by default, whether its resource is there. A distribution's
    // build leaves it out, its package manager brings the updates.
    void SetUpdaterEmbedded(bool bEmbedded) { m_bUpdaterEmbedded = bEmbedded; }

    // 1 when the updater was started (its parameters follow once its window is found), 0 otherwise.
    int LaunchUpdater();

    // The partner: the updater started last (its window once found), or the window that spoke last.
    pid_t GetPartnerProcess() const { return m_nPartnerPid; }
    CommWindow GetPartnerWindow() const { return m_hwndPartner; }
    // The path of the last accepted delete request, as it arrived.
    QString GetDeletePath() const { return m_csDeletePath; }
    // The block prepared by the last launch.
    const UPDATE_PARAM& GetParameters() const { return m_param; }

Q_SIGNALS:
    void CloseRequested();
    // A delete request was carried out: the file is gone (true) or stayed (false). For observers only.
    void UpdaterDeleted(bool bDeleted);

protected:
    qint64 OnCopyData(const CommWindow& sender, const COPYDATASTRUCT& data) override;

private:
    struct StartedUpdaters;

    bool IsAcceptedSender(pid_t pid) const;
    // Looks for the window of the updater just started; removes its file and own folder (empty: none) when
    // it never shows one.
    void WatchUpdaterStart(pid_t pid, const QString& updaterPath, const QString& ownFolder);
    void OnDeleteRequest(const COPYDATASTRUCT& data);

    pid_t m_nPartnerPid = 0;
    CommWindow m_hwndPartner;
    QString m_csDeletePath;
    UPDATE_PARAM m_param;
    QString m_csPackagedProgramFile;
    bool m_bUpdaterEmbedded;
    bool m_bLaunchUsedTempPath = false;                  // a launch had to put the updater into the temporary path
    std::shared_ptr<StartedUpdaters> m_pStartedUpdaters; // shared with the threads that wait for their end
};

// The command line that restarts this program: its path in double quotes, a blank and its arguments in
// the Windows form ("\"path\" " when there are none).
QString RestartCommandLine(const QString& programPath, const QStringList& arguments);
