#pragma once

#include <QString>

#include <map>
#include <memory>

class QSoundEffect;

// Plays the program's short sounds (resources "WAVE" 140 and 141) without waiting for their end. Where there
// is no audio output the program stays silent.
class SoundPlayer
{
public:
    SoundPlayer();
    ~SoundPlayer();

    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts the sound; false when the resource does not exist or there is no audio output.
    bool Play(int resourceId);

    // The Qt resource path of a sound ("qrc:/WAVE/140" as an address).
    static QString ResourcePath(int resourceId);

private:
    // Each effect stays until the player goes, so that a sound is never cut off by its own release.
    std::map<int, std::unique_ptr<QSoundEffect>> m_effects;
};
