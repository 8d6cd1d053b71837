// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

struct CODECS_DATEN;

// The byte stream of a profile file: little-endian, no header, no padding. Each version appends fields to
// the one before; version 8 is written and is 462 bytes long.
inline constexpr std::int32_t kProfileVersion = 8;
inline constexpr qsizetype kProfileStreamSize = 462;

// The version-8 stream of the record. Text fields are written as their whole arrays, the code units after
// the terminator as zero.
QByteArray SerializeProfile(const CODECS_DATEN& record);

enum class ProfileStreamResult { Complete, EndedEarly };

// Presets the fields that older versions lack, then reads the fields the stream's version holds: below 2
// (negative ones too) only those of version 1, above 8 like version 8; bytes after the last field are
// ignored. Never reads outside the bytes and leaves every text terminated, whatever the stream holds.
// The record should be zero-filled. On EndedEarly the fields read so far stay in the record.
ProfileStreamResult ParseProfile(QByteArrayView bytes, CODECS_DATEN& record);
