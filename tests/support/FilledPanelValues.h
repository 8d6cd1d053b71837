#pragma once

#include "main/profiles/PanelValues.h"

struct CODECS_DATEN;

// The values that the panel of the record shows right after it was filled from the record, without a
// window: each control that the record's template has gets its value, controls that the filling leaves
// out stay empty or unchecked, whole numbers read "%d", rates "%0.2f" and the sample rate "%0.3f". Lets
// tests build a profile's arguments without a panel; the panel tests hold it against the real panel.
PanelValues PanelValuesFromRecord(const CODECS_DATEN& record);
