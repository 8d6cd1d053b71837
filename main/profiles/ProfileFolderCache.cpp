// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/ProfileFolderCache.h"

#include "main/profiles/ProfileFolder.h"
#include "main/settings/AppSettings.h"

#include <ctime>

namespace {

// Some file systems keep modification times in steps of up to two seconds: a folder changed that recently
// may change again without a new time, so its stamp is not trusted yet.
constexpr std::int64_t kCoarsestTimeStep = 2;

} // namespace

bool ProfileFolderCache::Load(const QString& folder)
{
    // Taken before the listing: a change while it runs shows at the next call.
    const FolderStamp now = ReadFolderStamp(folder);
    if (!now.bExists || (m_loaded.bExists && now == m_loaded)) {
        return false;
    }
    const std::int64_t readAt = std::time(nullptr);
    LoadProfileFolder(folder, m_records);
    m_loaded = now.nModifiedSec + kCoarsestTimeStep < readAt ? now : FolderStamp{};
    return true;
}

bool ProfileFolderCache::Load()
{
    return Load(ReadSetting(settings::kProfileFolder));
}

void ProfileFolderCache::Forget()
{
    m_loaded = FolderStamp{};
}
