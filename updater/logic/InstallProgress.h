// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// What the install sequence reports to its view. Every call comes from the thread that runs the sequence.
class InstallProgress
{
public:
    // How the sequence went.
    enum class Step {
        Downloaded,   // every byte arrived and they are the signed ones
        NoTarget,     // after Downloaded: there is no program file to replace; the user may move the file
        CopyFailed,   // after Downloaded: the program file could not be replaced; the download is kept
        Replaced,     // after Downloaded: the new program runs and has been asked to delete the updater
        Cancelled,    // the user cancelled the download
        NoConnection, // the transfer failed
        DiskFull,     // the download found no room on the local file system
        SaveFailed,   // the download could not be written for another reason
        NotSigned,    // the bytes that arrived are not the signed file
    };

    virtual ~InstallProgress() = default;

    // The download begins; nTotal is the signed length.
    virtual void OnDownloadStarted(qint64 nTotal) = 0;
    // After every block: the bytes so far, the kilobytes per second since the start (0 in the first second)
    // and the share of the whole in percent.
    virtual void OnDownloadProgress(qint64 nReceived, double dSpeed, int nPercent) = 0;
    // The transfer has ended, however it went.
    virtual void OnDownloadEnded() = 0;
    virtual void OnStep(Step step) = 0;
    // The sequence is over and the updater goes on (every outcome but Replaced).
    virtual void OnIdle() = 0;
};
