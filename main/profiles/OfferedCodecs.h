// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/profiles/CodecEntry.h"

struct CODECS_DATEN;

// The entry a codec box selects for a record's index: the index itself when its entry is offered; for a
// graphics card's encoder that does not work here the software encoder of the same format in the same list,
// so that a profile made on another machine still converts; -1 when the index lies outside the list.
int OfferedCodecIndex(const CODEC_ENTRY* list, int index);

// Whether a built-in profile may be listed: those of a hardware encoder only when it works here.
bool BuiltinProfileOffered(const CODECS_DATEN& record);
