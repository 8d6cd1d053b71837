#pragma once

#include <QString>

// Moves a file to a new path, never over an existing file: when the target exists the move fails and both
// files stay as they are. On a file system that cannot rename without replacing, the file is linked to its
// new path and its old name removed. A move to another file system fails, as nothing is copied. A move to
// the very same path succeeds without touching the file. Returns 0 or the system error code.
int MoveFileNoReplace(const QString& from, const QString& to);
