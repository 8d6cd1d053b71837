// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/SoundOutput.h"

#include <pulse/simple.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

namespace {

// Written in pieces of this length, so that a stop is seen between two of them.
constexpr std::uint32_t kChunkMs = 50;
// What the server holds ahead of playing: short, so that the end of a sound is not a long wait.
constexpr std::uint32_t kBufferedChunks = 4;
// How long the destructor waits for the thread; a server that answers lets it end well within this.
constexpr std::chrono::milliseconds kStopGrace{250};
constexpr char kName[] = "Kestrix";

struct PulseSimple
{
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_simple_free) free = nullptr;
};

template <typename Function> void Resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
}

// Loaded once and never unloaded: a thread left waiting on a server that does not answer may still be in it.
std::optional<PulseSimple> LoadPulseSimple()
{
    static const std::optional<PulseSimple> loaded = []() -> std::optional<PulseSimple> {
        void* library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return std::nullopt;
        }
        PulseSimple api;
        Resolve(library, "pa_simple_new", api.open);
        Resolve(library, "pa_simple_write", api.write);
        Resolve(library, "pa_simple_drain", api.drain);
        Resolve(library, "pa_simple_free", api.free);
        if (api.open == nullptr || api.write == nullptr || api.drain == nullptr || api.free == nullptr) {
            dlclose(library);
            return std::nullopt;
        }
        return api;
    }();
    return loaded;
}

std::optional<pa_sample_spec> SampleSpec(const WaveFormat& format)
{
    pa_sample_spec spec{};
    switch (format.bitsPerSample) {
    case 8:
        spec.format = PA_SAMPLE_U8;
        break;
    case 16:
        spec.format = PA_SAMPLE_S16LE;
        break;
    case 24:
        spec.format = PA_SAMPLE_S24LE;
        break;
    case 32:
        spec.format = PA_SAMPLE_S32LE;
        break;
    default:
        return std::nullopt;
    }
    if (format.channels < 1 || format.channels > static_cast<int>(PA_CHANNELS_MAX) || format.sampleRate == 0 ||
        format.sampleRate > PA_RATE_MAX) {
        return std::nullopt;
    }
    spec.channels = static_cast<std::uint8_t>(format.channels);
    spec.rate = format.sampleRate;
    return spec;
}

struct Sound
{
    pa_sample_spec spec;
    std::size_t frameBytes;
    std::vector<char> pcm;
};

void PlayOne(const PulseSimple& api, const Sound& sound, const std::atomic<bool>& stop)
{
    const std::size_t chunk = std::max<std::size_t>(1, sound.spec.rate * kChunkMs / 1000) * sound.frameBytes;
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(chunk * kBufferedChunks);
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    pa_simple* stream =
        api.open(nullptr, kName, PA_STREAM_PLAYBACK, nullptr, kName, &sound.spec, nullptr, &buffer, &error);
    if (stream == nullptr) {
        return;
    }
    bool written = true;
    for (std::size_t offset = 0; offset < sound.pcm.size() && written; offset += chunk) {
        written = !stop &&
                  api.write(stream, sound.pcm.data() + offset, std::min(chunk, sound.pcm.size() - offset), &error) >= 0;
    }
    // A stopped sound is cut off at once: freeing the stream drops what the server still holds.
    if (written && !stop) {
        api.drain(stream, &error);
    }
    api.free(stream);
}

} // namespace

// What the playing thread uses; shared, so that a thread left behind by the destructor keeps what it needs.
struct SoundOutput::Shared
{
    explicit Shared(const PulseSimple& library) : api(library) {}

    const PulseSimple api;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Sound> next;
    bool quit = false;
    bool ended = false;
    std::atomic<bool> stop{false};
};

void SoundOutput::Run(const std::shared_ptr<SoundOutput::Shared>& shared)
{
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->changed.wait(lock, [&shared]() { return shared->quit || shared->next; });
        if (shared->quit) {
            break;
        }
        const Sound sound = std::move(*shared->next);
        shared->next.reset();
        shared->stop = false;
        lock.unlock();
        PlayOne(shared->api, sound, shared->stop);
        lock.lock();
    }
    shared->ended = true;
    shared->changed.notify_all();
}

SoundOutput::SoundOutput() = default;

SoundOutput::~SoundOutput()
{
    if (!m_thread.joinable()) {
        return;
    }
    bool ended = false;
    {
        std::unique_lock lock(m_shared->mutex);
        m_shared->quit = true;
        m_shared->stop = true;
        m_shared->next.reset();
        m_shared->changed.notify_all();
        ended = m_shared->changed.wait_for(lock, kStopGrace, [this]() { return m_shared->ended; });
    }
    if (ended) {
        m_thread.join();
    } else {
        m_thread.detach();
    }
}

bool SoundOutput::Play(const WaveFormat& format, std::span<const char> pcm)
{
    const std::optional<pa_sample_spec> spec = SampleSpec(format);
    if (!spec || pcm.empty()) {
        return false;
    }
    if (!m_shared) {
        const std::optional<PulseSimple> api = LoadPulseSimple();
        if (!api) {
            return false;
        }
        m_shared = std::make_shared<Shared>(*api);
    }
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->next =
            Sound{*spec, static_cast<std::size_t>(format.FrameBytes()), std::vector<char>(pcm.begin(), pcm.end())};
        m_shared->stop = true;
        m_shared->changed.notify_all();
    }
    if (!m_thread.joinable()) {
        m_thread = std::thread([shared = m_shared]() { Run(shared); });
    }
    return true;
}

} // namespace platform
