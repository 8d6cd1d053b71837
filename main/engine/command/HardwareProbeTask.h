// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/engine/command/HardwareEncoderProbe.h"

#include <functional>
#include <memory>
#include <thread>

// Runs ProbeHardwareEncoders once on a thread of its own and hands the answer to the window thread. The
// owner lives on the window thread; when it goes first, the probe is stopped (its converter ended), the
// thread joined, and the answer never delivered.
class HardwareProbeTask
{
public:
    using Done = std::function<void(const HardwareProbeResult&)>;

    HardwareProbeTask() = default;
    ~HardwareProbeTask();

    HardwareProbeTask(const HardwareProbeTask&) = delete;
    HardwareProbeTask& operator=(const HardwareProbeTask&) = delete;

    // Starts the probe; done runs later on the window thread with the answer. Once per task.
    void Start(HardwareProbeSetup setup, Done done);

private:
    struct Shared;
    std::shared_ptr<Shared> m_pShared;
    std::thread m_thread;
};
