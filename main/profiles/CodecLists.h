// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/profiles/CodecEntry.h"
#include "main/profiles/VideoCodecLists.h"

#include <QString>
#include <QStringView>

#include <cstdint>

struct CODECS_DATEN;
struct RATE_MODE;

// The fixed lists, a pair per container; a record refers to them by their first entry. Profiles store
// indexes into them, so new entries are only ever appended. The video lists are in VideoCodecLists.h.
extern const CODEC_ENTRY g_mp4AudioCodecs[];
extern const CODEC_ENTRY g_webmAudioCodecs[];
extern const CODEC_ENTRY g_mkvAudioCodecs[]; // Matroska

// Number of entries before the terminating one; 0 for no list.
int CodecListCount(const CODEC_ENTRY* list);

// The entry at index, or null when the list is unset or the index lies outside it.
const CODEC_ENTRY* CodecListEntry(const CODEC_ENTRY* list, int index);

// The converter codec name of the entry at index; empty when there is no such entry.
QString CodecNameAt(const CODEC_ENTRY* list, int index);

// Whether a video codec takes the extended panel's rate modes in every container (H.264, H.265 and AV1);
// other codecs take them only in WebM.
bool CodecHasRateModes(QStringView codecName);

// The fragment "Schnelle Konvertierung" of the extended panel adds for a video codec: a faster preset of x265
// and SVT-AV1. Null for every other codec, whose arguments stay as they always were.
const char16_t* FastPresetArguments(QStringView codecName);

// The texts of an entry as its box shows them: the entry and its tooltip.
QString CodecDisplayText(const CODEC_ENTRY& entry);
QString CodecHintText(const CODEC_ENTRY& entry);

// The quality hint of the extended panel's CRF field for a video codec with a range of its own (x264 and x265
// 0 to 51, SVT-AV1 1 to 63 with other usual values); empty for the others, which keep the panel's general hint.
QString CrfHint(QStringView codecName);

// A rate mode's entry in its box.
QString RateModeText(const RATE_MODE& mode);

// A hint of the extended panel's rate modes as it reads for a video codec: x264, x265 and SVT-AV1 name their own
// CRF range in place of the general one (4 to 63).
QString CodecModeHint(const RATE_MODE& mode, QStringView codecName);

// Sets both list references of a panel-144 record from its extension (ASCII case-insensitive): "webm" the
// WebM lists, "mp4" the MP4 lists, "mkv" the Matroska lists, anything else none. Other records get none.
void AssignCodecLists(CODECS_DATEN& record);
