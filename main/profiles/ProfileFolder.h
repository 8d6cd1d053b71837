// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class CArrayCODECS_DATEN;

// Fills the array from the profile folder named by the setting "PathProfile".
void LoadProfileFolder(CArrayCODECS_DATEN& profiles);

// Fills the array from the files of the folder itself (no sub-folders), in the order the file system
// lists them: every file whose extension is ".profile" in any case and that reads completely with a name,
// with the codec lists of a panel-144 record chosen from its extension. Files that cannot be opened are
// skipped silently; truncated, nameless or failing ones are skipped and named together in one message
// after the folder is read. When the folder does not exist the array is left as it was.
void LoadProfileFolder(const QString& folder, CArrayCODECS_DATEN& profiles);

// The one message about the profile files of a folder that could not be read: how many, and the first
// maxNames of their names.
QString UnreadableProfilesMessage(const QString& folder, const QStringList& fileNames, int maxNames = 10);
