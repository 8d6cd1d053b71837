// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

// The worker threads of one page. When the page goes, its workers are told to stop (abort flag) and are
// waited for, so that none outlives the window it reports to.
class WorkerThreads
{
public:
    WorkerThreads() = default;
    ~WorkerThreads() { StopAll(); }
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    void Start(std::function<void()> work) { m_threads.emplace_back(std::move(work)); }
    void StopAll()
    {
        m_abort = 1;
        for (std::thread& thread : m_threads) {
            if (thread.joinable()) {
                thread.join();
            }
        }
        m_threads.clear();
    }
    const std::atomic<int>& AbortFlag() const { return m_abort; }

private:
    std::vector<std::thread> m_threads;
    std::atomic<int> m_abort{0};
};
