// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/MainIds.h"
#include "resources/dialogs/MainDialogTemplates.h"

using namespace ui;

namespace {

// The three radio buttons choose how the output name is built. kGroup on the first starts their
// group, and a later kGroup, on IDC_APPEND_ORIGINAL, follows them. The group box that encloses
// them, from y 40 to 186, comes after them in the table, not before. Each option's own fields are
// indented beneath it. Date format, append checkbox and post string lie between y 81 and 126,
// under the date button at 70. The fixed name and its checkbox lie between 142 and 170, under the
// size button at 131. Both example labels start empty. The file date checkbox ends at 270, inside
// the page's 280.
constexpr CtrlTemplate kDateinamePageControls[] = {
    {kIdcStatic, CtrlKind::Label, "Ausgabeverzeichnis", 10, 8, 64, 8, kNoWordWrap},
    {IDC_OUTPUT_FOLDER, CtrlKind::Edit, "", 84, 6, 320, 14},
    {kIdcStatic, CtrlKind::Label, "Ausgabeverzeichnis wird angelegt, falls noch nicht vorhanden", 10, 22, 198, 8,
     kNoWordWrap},
    {kIdcStatic, CtrlKind::Label, "Vorhandene Dateien", 240, 24, 66, 8, kNoWordWrap},
    {IDC_EXISTING_OUTPUTS, CtrlKind::DropDownList, "", 312, 22, 92, 60},
    {IDC_NAME_ORIGINAL, CtrlKind::RadioButton, "Originaldateiname (Name der Eingabedatei) verwenden", 15, 56, 193, 10,
     kGroup},
    {IDC_NAME_DATE, CtrlKind::RadioButton, "Zusammensetzen aus Datum, Originaldateiname und Zeichenkette", 15, 70, 227,
     10},
    {IDC_NAME_SIZE, CtrlKind::RadioButton,
     "Zusammensetzen aus Dateiname bzw. Originaldateiname und Bildbreite und Bildhöhe", 15, 131, 285, 10},
    {kIdcStatic, CtrlKind::GroupBox, "Wie wird der Name der Ausgabedatei gebildet ?", 10, 40, 394, 146},
    {kIdcStatic, CtrlKind::Label, "Datumsformat", 67, 83, 46, 8, kNoWordWrap},
    {IDC_DATE_FORMAT, CtrlKind::DropDownList, "", 123, 81, 120, 30},
    {IDC_APPEND_ORIGINAL, CtrlKind::CheckBox, "Originaldateiname an das Datum anhängen", 65, 99, 153, 10, kGroup},
    {kIdcStatic, CtrlKind::Label, "Zeichenkette, die an das Datum angehängt wird", 65, 115, 154, 8, kNoWordWrap},
    {IDC_POST_STRING, CtrlKind::Edit, "", 229, 112, 136, 14},
    {kIdcStatic, CtrlKind::Label, "Dateiname", 65, 145, 35, 8, kNoWordWrap},
    {IDC_FIXED_NAME, CtrlKind::Edit, "", 115, 142, 122, 14},
    {IDC_USE_ORIGINAL, CtrlKind::CheckBox, "Originaldateiname (Name der Eingabedatei) verwenden", 63, 160, 193, 10},
    {kIdcStatic, CtrlKind::GroupBox, "Beispiel (Konvertieren einer *.mts-Datei in eine *.mpg-Datei)", 10, 201, 393, 49},
    {kIdcStatic, CtrlKind::Label, "Originaldatei", 17, 216, 41, 8, kNoWordWrap},
    {kIdcStatic, CtrlKind::Label, "Ausgabedatei", 17, 232, 45, 8, kNoWordWrap},
    {IDC_EXAMPLE_INPUT, CtrlKind::Label, "", 72, 216, 323, 8, kNoWordWrap},
    {IDC_EXAMPLE_OUTPUT, CtrlKind::Label, "", 72, 232, 323, 8, kNoWordWrap},
    {IDC_CHANGE_FILE_DATE, CtrlKind::CheckBox,
     "Das Änderungsdatum der Ausgabedatei auf das Änderungsdatum der Eingabedatei setzen", 11, 260, 305, 10},
};

} // namespace

// A child page of 410 by 280, the same size as the Ausführung page in AusfuehrungPage.cpp.
const DialogTemplate kDateinamePage{
    IDD_DATEINAME, "Ausgabedateiname", "MS Shell Dlg", 8, 410, 280, kDlgChild, kDateinamePageControls,
};
