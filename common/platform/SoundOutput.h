// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/WaveData.h"

#include <memory>
#include <span>
#include <thread>

namespace platform {

// Plays PCM sounds through a PulseAudio sound server (PipeWire desktops speak its protocol, too). The client
// library is loaded on the first Play and never linked, so the program starts without it and stays silent
// where it is missing. Sounds play on the object's own thread: a server that is slow to answer never holds up
// the caller.
class SoundOutput
{
public:
    SoundOutput();
    // Stops the sound that is playing and waits briefly for the thread. A thread stuck on a server that does
    // not answer is left to end on its own, so that nobody waits on a sound at exit.
    ~SoundOutput();

    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Stops the sound still playing and starts this one; the samples are copied. False when the sound library
    // cannot be loaded, the format is one the server does not take, or there is nothing to play. Whether the
    // server is there shows only while playing, so a sound without a server is silent but still true.
    bool Play(const WaveFormat& format, std::span<const char> pcm);

private:
    struct Shared;
    static void Run(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};

} // namespace platform
