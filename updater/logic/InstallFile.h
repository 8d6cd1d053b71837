#pragma once

#include <QByteArray>
#include <QString>

// Puts a copy of source in the place of target without ever leaving target half written: the bytes go into
// a new temporary file in target's folder, which is flushed to the disk, given target's permission bits
// and then renamed over target. When sha256 is given, the bytes copied must have that hash, else target
// stays as it was. Returns 0 on success, else the system's error number of the step that failed.
int InstallFileCopy(const QString& source, const QString& target, const QByteArray& sha256 = QByteArray());
