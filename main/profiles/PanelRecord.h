#pragma once

#include "main/profiles/PanelValues.h"

#include <QString>

struct CODECS_DATEN;

// The record that the shown settings panel describes, for saving it as a profile: zero-filled, nDialog the
// panel's template, and every field that the template has a control for taken from that control. Numbers
// are read leniently as the argument builder reads them; numbers for byte fields keep their lowest 8 bits.
//
// nVideoIndex and nAudioIndex are the positions of the selected entries of the codec boxes 3000 and 3001
// (-1: nothing selected, stored as 255). A copy of the rename panel is itself a rename entry.
//
// Texts longer than their arrays are refused, never cut: the result is false, record is left untouched and
// refusal (when given) holds the message that names the field and its limit.
bool RecordFromPanel(const PanelValues& panel, int nVideoIndex, int nAudioIndex, CODECS_DATEN& record,
                     QString* refusal = nullptr);
