#include "main/ui/SoundPlayer.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() = default;

QString SoundPlayer::ResourcePath(int resourceId)
{
    return QStringLiteral(":/WAVE/") + QString::number(resourceId);
}

bool SoundPlayer::Play(int resourceId)
{
    const QString path = ResourcePath(resourceId);
    if (!QFile::exists(path) || QMediaDevices::audioOutputs().isEmpty()) {
        return false;
    }
    std::unique_ptr<QSoundEffect>& effect = m_effects[resourceId];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(QStringLiteral("qrc") + path));
    }
    effect->play();
    return true;
}
