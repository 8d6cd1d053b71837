// A converter that floods its output: a duration line, then the given number of short numbered lines (default
// 200000) written as fast as the pipe takes them, then a final progress line, so that the run succeeds.
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    const long count = argc > 1 ? std::atol(argv[1]) : 200000;
    std::fputs("  Duration: 00:00:02.00, start: 0.000000, bitrate: 1411 kb/s\r\n", stdout);
    for (long i = 1; i <= count; ++i) {
        std::printf("Zeile %06ld\r\n", i);
    }
    std::fputs("size=       2kB time=00:00:02.00 bitrate=   8.0kbits/s speed=10x\r\n", stdout);
    return 0;
}
