// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

enum class ProfileReadResult {
    Read,      // a complete stream with a name
    NotOpened, // no plain file, or it cannot be opened
    ReadError, // reading failed
    EndedEarly,
    Nameless, // complete but without a name, such as a file of zero bytes: no profile either
};

// Reads a profile file into the zero-filled record (see ParseProfile) and says how that went; shows
// nothing. Never reads more than a version-8 stream's length, however long the file is.
ProfileReadResult ReadProfileFile(const QString& path, CODECS_DATEN& record);

// The same, with the messages: a file that cannot be opened fails without one; a file that ends early
// shows the standard "unexpected end of file" message, a nameless one that it holds no profile.
bool ReadProfile(const QString& path, CODECS_DATEN& record);
