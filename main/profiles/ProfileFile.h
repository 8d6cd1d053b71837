#pragma once

#include <QString>
#include <QStringView>

struct CODECS_DATEN;

// The extension of profile files (compared without regard to case when a folder is listed).
inline constexpr QStringView kProfileExtension = u".profile";

// Creates or replaces the file with the version-8 stream of the record. When the file cannot be created,
// shows message 214 and fails; when writing fails, shows the standard write-error message and fails.
// The file is written beside its place and then renamed over it, so a failed write leaves no half file.
bool WriteProfile(const QString& path, const CODECS_DATEN& record);

// Reads a profile file into the zero-filled record (see ParseProfile). A file that cannot be opened fails
// without a message; a file that ends early shows the standard "unexpected end of file" message and fails.
// Never reads more than a version-8 stream's length.
bool ReadProfile(const QString& path, CODECS_DATEN& record);
