// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/profiles/PanelValues.h"

#include <QString>

struct CODECS_DATEN;

// What the settings panel of the record shows right after it was filled from it: every member that a panel
// can have, whatever the record's template; a panel puts into its controls the members of the controls that
// its template has. Whole numbers read "%d", the rates "%0.2f" and the sample rate "%0.3f"; a field that the
// record leaves out (a frame count of 0, the bitrate of a profile without video) is empty or unchecked. A
// box's value falls back as the panel's box does: the level to 3.1, the VP8 mode to constant quality, the
// extended panel's mode to none (an x264 record saved before x264 had rate modes, which lacks
// kFlagX264RateMode, to variable bitrate, as it has always converted); a codec box selects the entry offered for the
// record's index (a graphics card's encoder that does not work here gives way to the software one).
PanelValues PanelValuesFromRecord(const CODECS_DATEN& record);

// The record that the shown settings panel describes, for saving it as a profile: zero-filled, nDialog the
// panel's template, and every field that the panel has a control for taken from that control. Numbers are
// read leniently as the argument builder reads them; numbers for byte fields keep their lowest 8 bits. The
// codec boxes give the positions of their selected entries (nothing selected is stored as 255). A copy of
// the rename panel is itself a rename entry.
//
// Texts longer than their arrays are refused, never cut: the result is false, record is left untouched and
// refusal (when given) holds the message that names the field and its limit.
bool RecordFromPanel(const PanelValues& panel, CODECS_DATEN& record, QString* refusal = nullptr);
