// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A converter that floods its output: a duration line, then the given number of lines (default 200000)
// written as fast as the pipe takes them, then a final progress line, so that the run succeeds.
//
//   flood_converter [lines] [short|long]
//
// "short" prints numbered 13-byte lines; "long" (the default) prints what ffmpeg prints while it works:
// lines of about 55 bytes, every tenth a progress line ended by a carriage return alone.
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    const long count = argc > 1 ? std::atol(argv[1]) : 200000;
    const bool shortLines = argc > 2 && std::strcmp(argv[2], "short") == 0;
    std::fputs("  Duration: 00:00:02.00, start: 0.000000, bitrate: 1411 kb/s\r\n", stdout);
    for (long i = 1; i <= count; ++i) {
        if (shortLines) {
            std::printf("Zeile %06ld\r\n", i);
        } else if (i % 10 == 0) {
            std::printf("frame=%6ld fps=250 q=2.0 size=%7ldkB time=00:00:%02ld\r", i, i / 4, i / 25 % 60);
        } else {
            std::printf("[mpeg4 @ 0x55d0c3a1] frame %6ld: qp=2 bits=%7ld\r\n", i, (i * 7919) % 99999999);
        }
    }
    std::fputs("size=       2kB time=00:00:02.00 bitrate=   8.0kbits/s speed=10x\r\n", stdout);
    return 0;
}
