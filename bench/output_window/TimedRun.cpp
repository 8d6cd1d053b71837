// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program with the standard descriptors it is given and writes the program's own wall time (from its
// start to its end, in seconds) into a file: "timed_run <result file> <program> [arguments...]". Used the same
// way with the output sent to /dev/null and into an output window, so that the two times compare the
// program alone, whatever happens to its output after it has been written.
#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: timed_run <result file> <program> [arguments...]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::perror(argv[2]);
        return 127;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (FILE* result = std::fopen(argv[1], "w")) {
        std::fprintf(result, "%.6f\n", seconds);
        std::fclose(result);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}
