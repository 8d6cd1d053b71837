#pragma once

#include "main/profiles/PanelValues.h"

#include <QString>

struct CODECS_DATEN;

// The record that the shown settings panel describes, for saving it as a profile: zero-filled, nDialog the
// panel's template, and every field that the panel has a control for taken from that control. Numbers are
// read leniently as the argument builder reads them; numbers for byte fields keep their lowest 8 bits. The
// codec boxes give the positions of their selected entries (nothing selected is stored as 255). A copy of
// the rename panel is itself a rename entry.
//
// Texts longer than their arrays are refused, never cut: the result is false, record is left untouched and
// refusal (when given) holds the message that names the field and its limit.
bool RecordFromPanel(const PanelValues& panel, CODECS_DATEN& record, QString* refusal = nullptr);
