// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/command/HardwareProbeTask.h"

#include "common/platform/UiThread.h"

#include <atomic>

// Both the task and the worker's lambdas hold this object, so the posted callback can still read
// bOwnerAlive after the task is destroyed.
struct HardwareProbeTask::Shared
{
    std::atomic<bool> bStop{false};
    bool bOwnerAlive = true; // read and written on the window thread only
};

HardwareProbeTask::~HardwareProbeTask()
{
    if (m_pShared != nullptr) {
        // The flag is cleared before the join, so a callback already posted but run later on the
        // window thread finds it false and skips done.
        m_pShared->bOwnerAlive = false;
        m_pShared->bStop = true;
    }
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void HardwareProbeTask::Start(HardwareProbeSetup setup, Done done)
{
    // A second call is ignored, even once the first probe has finished.
    if (m_pShared != nullptr) {
        return;
    }
    m_pShared = std::make_shared<Shared>();
    // The pointer stays valid for the whole probe because the worker lambda holds its own copy of
    // the shared object.
    setup.pStop = &m_pShared->bStop;
    m_thread = std::thread([setup = std::move(setup), done = std::move(done), shared = m_pShared]() mutable {
        HardwareProbeResult result = ProbeHardwareEncoders(setup);
        platform::PostToUiThread([result = std::move(result), done = std::move(done), shared = std::move(shared)] {
            if (shared->bOwnerAlive && done) {
                done(result);
            }
        });
    });
}
