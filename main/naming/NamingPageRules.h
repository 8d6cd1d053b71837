// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/naming/DateTime.h"
#include "main/naming/NamingSettings.h"

#include <QString>

// What the naming page shows and enables, as functions of its values, so that the page only wires them.

// The example input, shown as it is under "Originaldatei": a camera's file in the user's Videos folder.
QString ExampleInputPath();

// The example output under "Ausgabedatei": the page's current folder (empty: the example input's own) and rule
// applied to the example input (its name is 00020), the given date (the current local time), the size "1920x1080" and
// the extension
// ".mpg", whatever profile is chosen.
QString NamingExample(const QString& folder, const NameRule& rule, const DateTime& now);

// Which of the page's controls are enabled.
struct NamingPageEnables
{
    bool bDateList = false;       // 1035 date format (mode 1074)
    bool bAppendOriginal = false; // 1037 "Originaldateiname an das Datum anhängen" (mode 1074)
    bool bPostString = false;     // 1019 appended text (mode 1074)
    bool bFixedName = false;      // 1076 fixed file name (mode 1075, only while 1038 is unchecked)
    bool bUseOriginal = false;    // 1038 "Originaldateiname (Name der Eingabedatei) verwenden" (mode 1075)

    bool operator==(const NamingPageEnables&) const = default;
};

// The controls of the chosen mode are enabled, the others disabled; in mode 1075 the fixed name is enabled
// only while check box 1038 is unchecked, since the name is not used when it is checked. A mode other than
// the three disables all of them.
NamingPageEnables NamingPageEnableRule(int mode, bool useOriginalChecked);
