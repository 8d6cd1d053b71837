// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FullDisk.h"

#include <csignal>

namespace {

// What a write past the file size limit may reach.
constexpr rlim_t kSizeLimit = 64;

} // namespace

std::vector<FullDisk::Kind> FullDisk::Kinds()
{
    std::vector<Kind> kinds;
    if (SmallFileSystem::CanMount()) {
        kinds.push_back(Kind::FilledFileSystem);
    }
    kinds.push_back(Kind::FileSizeLimit);
    return kinds;
}

const char* FullDisk::Name(Kind kind)
{
    return kind == Kind::FilledFileSystem ? "file system filled up" : "file size limit";
}

FullDisk::FullDisk(Kind kind)
{
    if (kind == Kind::FileSizeLimit) {
        m_csFolder = m_dir.path();
        m_bValid = m_dir.isValid();
        return;
    }
    m_fileSystem.emplace();
    m_csFolder = m_fileSystem->Folder();
    m_bValid = m_fileSystem->IsMounted();
}

FullDisk::~FullDisk()
{
    Free();
}

void FullDisk::Fill()
{
    if (m_fileSystem) {
        m_fileSystem->FillUp();
        return;
    }
    struct rlimit old = {};
    if (m_oldLimit || getrlimit(RLIMIT_FSIZE, &old) != 0) {
        return;
    }
    // Past the limit a write fails with EFBIG instead of ending the process.
    m_oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = kSizeLimit;
    if (setrlimit(RLIMIT_FSIZE, &small) == 0) {
        m_oldLimit = old;
    }
}

void FullDisk::Free()
{
    if (m_oldLimit) {
        setrlimit(RLIMIT_FSIZE, &*m_oldLimit);
        signal(SIGXFSZ, m_oldHandler);
        m_oldLimit.reset();
    }
    if (m_fileSystem) {
        m_fileSystem->RemoveFiller();
    }
}
