// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/logic/HttpFetch.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

// Results of a download.
enum DownloadResult {
    kDownloadComplete = 1,  // all bytes arrived, their length and SHA-256 are the signed ones
    kDownloadFailed = 2,    // a transfer or file error, or the bytes are not the signed file
    kDownloadCancelled = 4, // the user cancelled
};

// Why a download ended with kDownloadFailed.
enum class DownloadFailure {
    None,
    Transfer,  // no connection, a refused address, an HTTP error, a certificate error, a transfer cut short
    NotSigned, // the bytes arrived, but their length or their SHA-256 is not the signed one
    DiskFull,  // the local file system has no room left for the file
    LocalFile, // the local file cannot be created or written for another reason
};

struct DownloadRequest
{
    QString url;
    QString localPath;
    qint64 size = 0;   // the signed length
    QByteArray sha256; // the signed hash, 32 bytes
    HttpSettings http;
};

// Called after every block with the bytes received so far.
using DownloadProgress = std::function<void(qint64 received)>;

// Downloads into localPath. More bytes than the signed size end the transfer. Any result but
// kDownloadComplete deletes the local file. cancel is read after every block and, while no data arrives,
// several times a second. For kDownloadFailed, failure (when given) says why.
int DownloadVerified(const DownloadRequest& request, const std::atomic<int>& cancel, const DownloadProgress& progress,
                     QString* error = nullptr, DownloadFailure* failure = nullptr);

// The SHA-256 of a file's bytes; empty when it cannot be read.
QByteArray Sha256OfFile(const QString& path);
