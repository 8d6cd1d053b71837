// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in converter that reports what it was started with: into the file named by its last argument, one
// "key=value" line each for its process group, its standard input, the descriptors beyond 2 it holds, the
// signals blocked in it and how it handles SIGPIPE and SIGUSR1.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>

namespace {

const char* Handling(int signal)
{
    struct sigaction action = {};
    sigaction(signal, nullptr, &action);
    if (action.sa_handler == SIG_DFL) {
        return "default";
    }
    return action.sa_handler == SIG_IGN ? "ignored" : "caught";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        return 2;
    }
    std::string descriptors;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (const dirent* entry = readdir(dir)) {
            const int fd = std::atoi(entry->d_name);
            if (entry->d_name[0] != '.' && fd > 2 && fd != dirfd(dir)) {
                descriptors += std::string(descriptors.empty() ? "" : ",") + entry->d_name;
            }
        }
        closedir(dir);
    }
    char input[256] = {};
    const ssize_t length = readlink("/proc/self/fd/0", input, sizeof input - 1);
    sigset_t blocked;
    sigprocmask(SIG_SETMASK, nullptr, &blocked);
    int blockedCount = 0;
    for (int signal = 1; signal < NSIG; ++signal) {
        blockedCount += sigismember(&blocked, signal) == 1 ? 1 : 0;
    }
    FILE* report = std::fopen(argv[argc - 1], "w");
    if (report == nullptr) {
        return 1;
    }
    std::fprintf(report, "own-group=%d\nstdin=%s\ndescriptors=%s\nblocked=%d\nsigpipe=%s\nsigusr1=%s\n",
                 getpgrp() == getpid() ? 1 : 0, length > 0 ? input : "", descriptors.c_str(), blockedCount,
                 Handling(SIGPIPE), Handling(SIGUSR1));
    std::fclose(report);
    std::printf("probe done\n");
    return 0;
}
