// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/profiles/CArrayCODECS_DATEN.h"
#include "main/profiles/FolderStamp.h"

#include <QString>

// The records of the profile folder, read again only when the folder changed: another folder, or an entry
// added, removed or renamed in it (saving a profile replaces its file, so it counts). A large folder is
// then read once, not at every switch to a group that lists it, and its message about unreadable files
// comes once per change. A folder changed within the last seconds is read again at each Load until its
// time has settled.
class ProfileFolderCache
{
public:
    // Brings the records up to the folder (see LoadProfileFolder); a missing folder keeps them as they are.
    // True when the folder was read.
    bool Load(const QString& folder);
    // The same for the folder named by "PathProfile".
    bool Load();

    // The next Load reads the folder whatever its stamp says (after the program wrote into it).
    void Forget();

    const CArrayCODECS_DATEN& Records() const { return m_records; }

private:
    CArrayCODECS_DATEN m_records;
    FolderStamp m_loaded; // of the folder as it was just before the last reading
};
