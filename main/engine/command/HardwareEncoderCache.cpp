// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/command/HardwareEncoderCache.h"

#include "main/engine/command/RenderNode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Far more than any real answer: a larger file is no cache of ours.
constexpr qint64 kMaxCacheBytes = 64 * 1024;

// Both numbers are stored as decimal text, so reading back compares text with text. The four
// fields are always present, so a stored key that lacks one of them or has an extra one never
// matches.
QJsonObject KeyObject(const HardwareProbeKey& key)
{
    return QJsonObject{{QStringLiteral("converter"), key.csConverter},
                       {QStringLiteral("modified"), QString::number(key.nModified)},
                       {QStringLiteral("size"), QString::number(key.nSize)},
                       {QStringLiteral("devices"), key.csDevices}};
}

} // namespace

std::optional<WorkingEncoderList> ReadHardwareCache(const QString& path, const HardwareProbeKey& key)
{
    QFile file(path);
    // The size check rejects an oversized file before parsing, and the read below takes at most
    // kMaxCacheBytes either way.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxCacheBytes) {
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.read(kMaxCacheBytes));
    if (!document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    // A missing or non-object "key" reads as an empty object, and that never equals the four-field
    // object built here, so it counts as a key mismatch.
    if (root.value(QStringLiteral("key")).toObject() != KeyObject(key)) {
        return std::nullopt;
    }
    const QJsonValue list = root.value(QStringLiteral("encoders"));
    if (!list.isArray()) {
        return std::nullopt;
    }
    WorkingEncoderList encoders;
    // One bad entry rejects the whole list rather than being skipped, so a damaged file is never
    // half trusted and the probe runs again.
    for (const QJsonValue& item : list.toArray()) {
        const QJsonObject entry = item.toObject();
        WorkingEncoder encoder{entry.value(QStringLiteral("codec")).toString(),
                               entry.value(QStringLiteral("device")).toString()};
        // Only a card's encoder, and a device only for VAAPI: a render node, nothing else.
        const HARDWARE_ENCODER* known = FindHardwareEncoder(encoder.csCodec);
        const bool vaapi = known != nullptr && known->api == HardwareApi::Vaapi;
        // A VAAPI encoder needs a render node path, and any other encoder needs an empty device.
        // For example, an NVENC entry with device "/dev/dri/renderD128" fails both tests.
        if (known == nullptr || vaapi != IsRenderNodePath(encoder.csDevice) ||
            (!vaapi && !encoder.csDevice.isEmpty())) {
            return std::nullopt;
        }
        encoders.push_back(std::move(encoder));
    }
    // An empty array gives an empty list. That is still a stored answer (no card encoder works),
    // not a miss.
    return encoders;
}

bool WriteHardwareCache(const QString& path, const HardwareProbeKey& key, const WorkingEncoderList& encoders)
{
    QJsonArray list;
    for (const WorkingEncoder& encoder : encoders) {
        list.append(
            QJsonObject{{QStringLiteral("codec"), encoder.csCodec}, {QStringLiteral("device"), encoder.csDevice}});
    }
    const QJsonObject root{{QStringLiteral("key"), KeyObject(key)}, {QStringLiteral("encoders"), list}};
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit. If open or
    // write fails, commit is never reached and the old file stays.
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(root).toJson()) >= 0 && file.commit();
}

QString DefaultHardwareCacheFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Kestrix/hardware-encoders.json");
}
