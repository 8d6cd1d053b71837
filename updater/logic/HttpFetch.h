// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <functional>

// One synchronous HTTPS request for a whole file, always answered by the server (never from a cache).
// Certificates are checked against the system's authorities; plain http is allowed only to a loopback
// address (127.0.0.0/8, [::1]); redirects only to https; an HTTP error status is a failure.
struct HttpSettings
{
    QString caFile; // the file of trusted authorities in place of the system's; empty: the system's
    // When set and nonzero, the transfer ends soon even while no data arrives (the program is closing).
    const std::atomic<int>* abort = nullptr;
    // The same for the user's cancel: a transfer that waits for data ends within a fraction of a second.
    const std::atomic<int>* cancel = nullptr;
};

enum class FetchStatus {
    Complete, // the whole body arrived
    Stopped,  // the receiver refused a block
    Aborted,  // the abort or the cancel flag was set
    Failed,   // no connection, a refused address, an HTTP error, a certificate or transfer error
};

struct FetchResult
{
    FetchStatus status = FetchStatus::Failed;
    QString error; // what went wrong, for the diagnostic mode
};

// Called for every block received; false ends the transfer.
using FetchSink = std::function<bool(QByteArrayView block)>;

FetchResult HttpFetch(const QString& url, const HttpSettings& settings, const FetchSink& sink);

// True for an https address, and for an http address whose host is a loopback address.
bool IsAllowedUpdateAddress(const QString& url);
