// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in converter for measuring the front end per running slot: prints a converter's header with a
// duration, then one progress line every half second (as ffmpeg does) for the given seconds, and ends.
//
//     TICK_SECONDS=20 tick_converter [whatever the front end passes]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main()
{
    const char* configured = std::getenv("TICK_SECONDS");
    const int seconds = configured != nullptr ? std::atoi(configured) : 10;
    std::printf("Input #0, wav, from 'tick':\n  Duration: 00:%02d:%02d.00, bitrate: 64 kb/s\n", seconds / 60,
                seconds % 60);
    std::fflush(stdout);
    for (int tick = 1; tick <= seconds * 2; ++tick) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const int tenths = tick * 5;
        std::printf("size=     %4dkB time=00:%02d:%02d.%02d bitrate=  64.0kbits/s speed=1x\r", tick, tenths / 600,
                    (tenths / 10) % 60, (tenths % 10) * 10);
        std::fflush(stdout);
    }
    std::printf("\n");
    return 0;
}
