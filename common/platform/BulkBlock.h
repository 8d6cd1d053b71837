// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace platform {

// A block of memory in a mapping of its own, for bulk data that fills it from its start. A block of
// kHugeBytes is placed where the system may back it with one huge page: filling it then costs one page fault
// instead of hundreds, which is most of what holding a flood of output in memory costs.
class BulkBlock
{
public:
    static constexpr std::size_t kHugeBytes = std::size_t{2} * 1024 * 1024;

    BulkBlock() = default;
    // Data() is null when the system refuses the memory.
    explicit BulkBlock(std::size_t bytes);
    ~BulkBlock();

    BulkBlock(BulkBlock&& other) noexcept;
    BulkBlock& operator=(BulkBlock&& other) noexcept;
    BulkBlock(const BulkBlock&) = delete;
    BulkBlock& operator=(const BulkBlock&) = delete;

    char* Data() const { return m_pData; }
    std::size_t Capacity() const { return m_nCapacity; }

private:
    void Release();

    char* m_pData = nullptr;
    std::size_t m_nCapacity = 0;
};

} // namespace platform
