// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/logic/HttpFetch.h"
#include "common/platform/StringTable.h"
#include "resources/UpdaterStringIds.h"

#include <curl/curl.h>

#include <arpa/inet.h>

#include <memory>
#include <mutex>

namespace {

struct UrlParts
{
    QString scheme;
    QString host;
};

// Parses url with libcurl's URL API and fails when it cannot be parsed or lacks a scheme or host.
// The scheme is lowercased for comparison, and both curl strings are freed on every path, since
// curl_free accepts null.
bool SplitUrl(const QString& url, UrlParts& parts)
{
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.toUtf8().constData(), 0) != CURLUE_OK) {
        return false;
    }
    char* scheme = nullptr;
    char* host = nullptr;
    const bool ok = curl_url_get(handle.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                    curl_url_get(handle.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK;
    if (ok) {
        parts.scheme = QString::fromUtf8(scheme).toLower();
        parts.host = QString::fromUtf8(host);
    }
    curl_free(scheme);
    curl_free(host);
    return ok;
}

bool IsLoopbackHost(const QString& host)
{
    const QByteArray text = host.toLatin1();
    in_addr v4{};
    if (inet_pton(AF_INET, text.constData(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    if (host.startsWith(u'[') && host.endsWith(u']')) {
        in6_addr v6{};
        // The brackets are stripped first, because inet_pton does not accept them.
        const QByteArray inner = text.mid(1, text.size() - 2);
        return inet_pton(AF_INET6, inner.constData(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

struct Transfer
{
    const FetchSink* sink;
    bool stopped = false;
};

// libcurl's write callback. The block size is size times count; returning CURL_WRITEFUNC_ERROR
// makes curl end the transfer, and stopped records that the sink refused the block rather than the
// network failing.
size_t WriteBlock(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (!(*transfer->sink)(QByteArrayView(data, static_cast<qsizetype>(bytes)))) {
        transfer->stopped = true;
        return CURL_WRITEFUNC_ERROR;
    }
    return bytes;
}

// How long the transfer waits for data before it looks at the flags again.
constexpr int kPollMs = 100;

struct AbortFlags
{
    const std::atomic<int>* abort;
    const std::atomic<int>* cancel;

    bool IsSet() const
    {
        return (abort != nullptr && abort->load() != 0) || (cancel != nullptr && cancel->load() != 0);
    }
};

// libcurl's progress callback: a nonzero return makes curl abort with CURLE_ABORTED_BY_CALLBACK.
// The byte counts are not used.
int CheckAbort(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const AbortFlags*>(user)->IsSet() ? 1 : 0;
}

// Runs the transfer in short waits, so that a set flag ends it soon even while the server sends nothing
// (the blocking call would look only about once a second).
CURLcode Perform(CURL* handle, const AbortFlags& flags)
{
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // A setup failure of the multi handle is reported as out of memory.
    if (!multi || curl_multi_add_handle(multi.get(), handle) != CURLM_OK) {
        return CURLE_OUT_OF_MEMORY;
    }
    // Stays CURLE_FAILED_INIT when a multi call fails before curl reports the handle as done.
    CURLcode code = CURLE_FAILED_INIT;
    int running = 1;
    while (running > 0) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            break;
        }
        if (running == 0) {
            break;
        }
        // A set flag ends the loop with the abort code; the message loop below replaces that code
        // only if this handle has already finished.
        if (flags.IsSet()) {
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        if (curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr) != CURLM_OK) {
            break;
        }
    }
    int left = 0;
    // Reads every queued message; only the done message of this handle sets the final code.
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == handle) {
            code = message->data.result;
        }
    }
    curl_multi_remove_handle(multi.get(), handle);
    return code;
}

void InitCurlOnce()
{
    static std::once_flag once;
    // Runs curl_global_init once per process, even when several threads fetch.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

bool IsAllowedUpdateAddress(const QString& url)
{
    UrlParts parts;
    if (!SplitUrl(url, parts)) {
        return false;
    }
    return parts.scheme == u"https" || (parts.scheme == u"http" && IsLoopbackHost(parts.host));
}

FetchResult HttpFetch(const QString& url, const HttpSettings& settings, const FetchSink& sink)
{
    FetchResult result;
    UrlParts parts;
    // The URL is split here as well, because the protocol option below needs parts.scheme.
    if (!SplitUrl(url, parts) || !IsAllowedUpdateAddress(url)) {
        result.error = platform::LoadString(IDS_ADDRESS_REFUSED).arg(url);
        return result;
    }
    InitCurlOnce();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        result.error = QStringLiteral("curl_easy_init");
        return result;
    }
    CURL* handle = curl.get();
    const QByteArray address = url.toUtf8();
    const QByteArray caFile = settings.caFile.toUtf8();
    // The error buffer lives as long as the handle uses it; it stays empty unless curl writes a
    // message.
    char errorText[CURL_ERROR_SIZE] = {};
    Transfer transfer{&sink};
    curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, curl_slist_free_all);

    curl_easy_setopt(handle, CURLOPT_URL, address.constData());
    // Limits the first request to the scheme checked above, so libcurl cannot switch to another
    // protocol.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, parts.scheme == u"http" ? "http" : "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    // Makes an HTTP status of 400 or above a failure, instead of a body handed to the sink.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals, which are not usable from this worker thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 30L);
    // A server that stops sending ends the transfer instead of holding the updater forever.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // A rate of less than 1 byte per second over 60 seconds ends the transfer.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Zephyrel");
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteBlock);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    AbortFlags flags{settings.abort, settings.cancel};
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, CheckAbort);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &flags);
    // Without this, the progress callback, and so CheckAbort, is never called.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    if (!caFile.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.constData());
    }
    const CURLcode code = Perform(handle, flags);
    if (code == CURLE_OK) {
        result.status = FetchStatus::Complete;
        return result;
    }
    // Checked before the abort code, because a refused block is reported by curl as a write error.
    if (transfer.stopped) {
        result.status = FetchStatus::Stopped;
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.status = FetchStatus::Aborted;
    } else {
        result.status = FetchStatus::Failed;
    }
    // Prefers curl's detailed message and otherwise uses the generic text for the code.
    result.error = QString::fromUtf8(errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
    return result;
}
