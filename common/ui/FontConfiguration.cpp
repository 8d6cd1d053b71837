// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

namespace ui {
namespace {

// Joined at the latest when the program ends.
struct Reader
{
    std::mutex mutex;
    std::thread thread;

    ~Reader() { Finish(); }

    void Finish()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (thread.joinable()) {
            thread.join();
        }
    }
};

Reader& TheReader()
{
    static Reader reader;
    return reader;
}

} // namespace

void StartFontConfiguration()
{
    Reader& reader = TheReader();
    static std::once_flag started;
    std::call_once(started, [&reader] {
        const std::lock_guard<std::mutex> lock(reader.mutex);
        // The library's current configuration is made once and shared by every later user in the process.
        reader.thread = std::thread([] { FcInit(); });
    });
}

void FinishFontConfiguration()
{
    TheReader().Finish();
}

} // namespace ui
