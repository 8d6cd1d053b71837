// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/journal/JournalState.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

// The journal's two files, both the program's own binary form:
//
// The snapshot holds the whole state: the magic "KXJLIST\n", the format version, the generation (counted up by
// each snapshot), the length and the CRC-32 of the payload, and the payload. It is always written whole to a
// temporary file and renamed onto its name, so it is either the old or the new one; one that fails any check
// was damaged or written by something else.
//
// The change log holds what changed since the snapshot of its generation: the magic "KXJLOG\n\0" and the
// generation (with their CRC-32), then records of a length, a CRC-32 and a short payload, appended as changes
// happen. A log of another generation belongs to an older snapshot and says nothing; a record that is cut off
// or fails its check is where a write was torn, and it and everything after it are ignored.

inline constexpr std::uint32_t kJournalFormatVersion = 1;

QByteArray EncodeSnapshot(const JournalState& state, std::uint64_t generation);
// False when the bytes are no snapshot of this format and version, or fail their check.
bool DecodeSnapshot(const QByteArray& bytes, JournalState* state, std::uint64_t* generation);

QByteArray EncodeLogHeader(std::uint64_t generation);
// One record of the log, framed.
QByteArray EncodeChange(const JournalChange& change);
// The changes of a log that belongs to the snapshot of the generation, up to the first torn or damaged record;
// none when the log belongs to another generation or its header is damaged.
std::vector<JournalChange> DecodeLog(const QByteArray& bytes, std::uint64_t generation);
