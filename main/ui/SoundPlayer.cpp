// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/SoundPlayer.h"

#include "common/platform/WaveData.h"

#include <QByteArray>
#include <QFile>

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() = default;

QString SoundPlayer::ResourcePath(int resourceId)
{
    // The id is appended in decimal, so 141 gives ":/WAVE/141".
    return QStringLiteral(":/WAVE/") + QString::number(resourceId);
}

bool SoundPlayer::Play(int resourceId)
{
    QFile file(ResourcePath(resourceId));
    // A missing resource returns false here, before anything is parsed.
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    const std::optional<platform::WaveData> wave =
        platform::ParseWave(std::span<const char>(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Bytes that do not parse as WAV return false without reaching m_output; otherwise the
    // output's own result is returned.
    return wave && m_output.Play(wave->format, wave->pcm);
}
