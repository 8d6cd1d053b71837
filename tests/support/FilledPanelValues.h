// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/profiles/PanelValues.h"

struct CODECS_DATEN;

// The values that the panel of the record holds right after it was filled, without a window:
// PanelValuesFromRecord, kept to the controls that the record's dialog template has. Lets tests build a
// profile's arguments without a panel; the panel tests hold it against the real panel.
PanelValues FilledPanelValues(const CODECS_DATEN& record);
