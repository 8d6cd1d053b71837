// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/BulkBlock.h"

#include <cstdint>
#include <sys/mman.h>
#include <utility>

namespace platform {

BulkBlock::BulkBlock(std::size_t bytes)
{
    if (bytes == 0) {
        return;
    }
    const bool huge = bytes % kHugeBytes == 0;
    // A huge block is mapped with room to spare and trimmed to an aligned start: only an aligned block can
    // be one huge page.
    const std::size_t mapped = huge ? bytes + kHugeBytes : bytes;
    void* mapping = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) {
        return;
    }
    char* start = static_cast<char*>(mapping);
    if (huge) {
        const auto address = reinterpret_cast<std::uintptr_t>(start);
        const std::size_t head = (kHugeBytes - address % kHugeBytes) % kHugeBytes;
        if (head > 0) {
            munmap(start, head);
        }
        munmap(start + head + bytes, kHugeBytes - head);
        start += head;
        // Advice only: where the system has no huge pages the block works the same with small ones.
        madvise(start, bytes, MADV_HUGEPAGE);
    }
    m_pData = start;
    m_nCapacity = bytes;
}

BulkBlock::~BulkBlock()
{
    Release();
}

BulkBlock::BulkBlock(BulkBlock&& other) noexcept
    : m_pData(std::exchange(other.m_pData, nullptr)), m_nCapacity(std::exchange(other.m_nCapacity, 0))
{}

BulkBlock& BulkBlock::operator=(BulkBlock&& other) noexcept
{
    if (this != &other) {
        Release();
        m_pData = std::exchange(other.m_pData, nullptr);
        m_nCapacity = std::exchange(other.m_nCapacity, 0);
    }
    return *this;
}

void BulkBlock::Release()
{
    if (m_pData != nullptr) {
        munmap(m_pData, m_nCapacity);
        m_pData = nullptr;
        m_nCapacity = 0;
    }
}

} // namespace platform
