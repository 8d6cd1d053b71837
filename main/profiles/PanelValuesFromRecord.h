#pragma once

#include "main/profiles/PanelValues.h"

struct CODECS_DATEN;

// Whether the template of a settings panel (109, 143 or 144; the rename template 135 has none of them)
// has the control.
bool PanelHasControl(int nPanelId, int controlId);

// The values the panel of the record shows right after it was filled from the record, without a window:
// each control of the record's template gets its entry, controls the filling leaves out stay empty or
// unchecked, whole numbers read "%d", rates "%0.2f" and the sample rate "%0.3f". Lets the batch and the
// tests build a profile's arguments without a panel.
PanelValues PanelValuesFromRecord(const CODECS_DATEN& record);
