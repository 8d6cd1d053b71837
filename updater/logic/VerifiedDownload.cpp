// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/logic/VerifiedDownload.h"

#include "common/platform/Descriptor.h"
#include "common/platform/DescriptorIo.h"
#include "common/platform/FileOps.h"
#include "common/platform/StringTable.h"
#include "resources/UpdaterStringIds.h"

#include <openssl/evp.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace {

// m_ok stays false once any OpenSSL step fails, and Result then returns empty. Result ends the
// digest, so one object hashes one stream.
class Sha256
{
public:
    Sha256() : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free)
    {
        m_ok = m_context && EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr) == 1;
    }
    void Add(QByteArrayView block)
    {
        m_ok = m_ok && EVP_DigestUpdate(m_context.get(), block.data(), static_cast<size_t>(block.size())) == 1;
    }
    QByteArray Result()
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!m_ok || EVP_DigestFinal_ex(m_context.get(), digest, &length) != 1) {
            return QByteArray();
        }
        return QByteArray(reinterpret_cast<const char*>(digest), static_cast<qsizetype>(length));
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_context;
    bool m_ok = false;
};

bool IsDiskFull(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// Callers may pass no error text.
void SetError(QString* error, const QString& text)
{
    if (error != nullptr) {
        *error = text;
    }
}

} // namespace

// Reads 64 KiB blocks until ReadRetrying returns 0. An open or read failure gives empty, while an
// empty file gives the 32-byte hash of no bytes.
QByteArray Sha256OfFile(const QString& path)
{
    const platform::Descriptor file(::open(path.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        return QByteArray();
    }
    Sha256 hash;
    char buffer[65536];
    ssize_t count = 0;
    while ((count = platform::ReadRetrying(file.Get(), buffer, sizeof(buffer))) != 0) {
        if (count < 0) {
            return QByteArray();
        }
        hash.Add(QByteArrayView(buffer, count));
    }
    return hash.Result();
}

int DownloadVerified(const DownloadRequest& request, const std::atomic<int>& cancel, const DownloadProgress& progress,
                     QString* error, DownloadFailure* failure)
{
    const auto fail = [failure](DownloadFailure cause) {
        if (failure != nullptr) {
            *failure = cause;
        }
    };
    // Reset first, so a complete or cancelled download leaves None.
    fail(DownloadFailure::None);
    const QByteArray localPath = request.localPath.toLocal8Bit();
    // A file of that name put there by someone else is never followed or written through.
    ::unlink(localPath.constData());
    platform::Descriptor file = platform::CreateNewFile(request.localPath, 0700);
    if (file.Get() < 0) {
        // errno is read right after the failed create, before LoadString runs.
        fail(IsDiskFull(errno) ? DownloadFailure::DiskFull : DownloadFailure::LocalFile);
        SetError(error, platform::LoadString(IDS_CANNOT_CREATE).arg(request.localPath));
        return kDownloadFailed;
    }
    Sha256 hash;
    qint64 received = 0;
    bool cancelled = false;
    bool tooLong = false;
    bool writeFailed = false;
    int writeError = 0;
    // The abort hook watches the user's cancel too: a transfer that waits for data ends as well.
    HttpSettings http = request.http;
    http.cancel = &cancel;
    // The size test comes before anything is written. With size 100 and blocks of 60 and 60, the
    // second block is refused whole and the file holds only 60 bytes. Each accepted block is
    // hashed, written, reported, and then followed by a cancel check.
    const FetchResult fetched = HttpFetch(request.url, http, [&](QByteArrayView block) {
        if (received + block.size() > request.size) {
            tooLong = true;
            return false;
        }
        received += block.size();
        hash.Add(block);
        if (!platform::WriteAll(file.Get(), block)) {
            writeFailed = true;
            writeError = errno;
            return false;
        }
        if (progress) {
            progress(received);
        }
        if (cancel.load() != 0) {
            cancelled = true;
            return false;
        }
        return true;
    });
    // Closing can report a write error too. errno is taken from it only when no write failed, so
    // the first error is kept.
    const bool closed = file.Close();
    if (!closed && !writeFailed) {
        writeError = errno;
    }

    int result = kDownloadComplete;
    // The branches are checked in priority order. Cancel wins over every failure, including an
    // abort by the fetch's hook while the cancel flag is set.
    if (cancelled || (fetched.status == FetchStatus::Aborted && cancel.load() != 0)) {
        result = kDownloadCancelled;
        SetError(error, platform::LoadString(IDS_DOWNLOAD_STOPPED));
    } else if (tooLong) {
        result = kDownloadFailed;
        fail(DownloadFailure::NotSigned);
        SetError(error, platform::LoadString(IDS_TOO_MANY_BYTES).arg(request.size));
    } else if (writeFailed || !closed) {
        result = kDownloadFailed;
        fail(IsDiskFull(writeError) ? DownloadFailure::DiskFull : DownloadFailure::LocalFile);
        SetError(error, platform::LoadString(IDS_CANNOT_WRITE).arg(request.localPath));
    } else if (fetched.status != FetchStatus::Complete) {
        result = kDownloadFailed;
        fail(DownloadFailure::Transfer);
        SetError(error, fetched.error);
    } else if (received != request.size) {
        result = kDownloadFailed;
        fail(DownloadFailure::NotSigned);
        SetError(error, platform::LoadString(IDS_TOO_FEW_BYTES).arg(received).arg(request.size));
    } else if (hash.Result() != request.sha256) {
        result = kDownloadFailed;
        fail(DownloadFailure::NotSigned);
        SetError(error, platform::LoadString(IDS_WRONG_CHECKSUM));
    }
    // Every failure or cancel removes the partial file.
    if (result != kDownloadComplete) {
        ::unlink(localPath.constData());
    }
    return result;
}
