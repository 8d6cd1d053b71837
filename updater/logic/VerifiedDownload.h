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
// kDownloadComplete deletes the local file. cancel is read after every block.
int DownloadVerified(const DownloadRequest& request, const std::atomic<int>& cancel, const DownloadProgress& progress,
                     QString* error = nullptr);

// The SHA-256 of a file's bytes; empty when it cannot be read.
QByteArray Sha256OfFile(const QString& path);
