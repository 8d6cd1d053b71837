#pragma once

#include <QString>

class CArrayCODECS_DATEN;

// Fills the array from the profile folder named by the setting "PathProfile".
void LoadProfileFolder(CArrayCODECS_DATEN& profiles);

// Fills the array from the files of the folder itself (no sub-folders), in the order the file system
// lists them: every file whose extension is ".profile" in any case and that reads completely, with the
// codec lists of a panel-144 record chosen from its extension. Files that fail to read are skipped (a
// truncated one after its message). When the folder does not exist the array is left as it was.
void LoadProfileFolder(const QString& folder, CArrayCODECS_DATEN& profiles);
