#pragma once

#include "common/ui/DialogTemplate.h"

// DRAFT: folds into MainDialogTemplates.h.
extern const ui::DialogTemplate kCodecsClassicPanel;  // 109, codec keyword, level and MP4 audio type
extern const ui::DialogTemplate kCodecsVp8Panel;      // 143, rate mode with CRF, QMin and QMax
extern const ui::DialogTemplate kCodecsExtendedPanel; // 144, codec and mode boxes
extern const ui::DialogTemplate kCodecsRenamePanel;   // 135, "Umbenennen von Dateien"
