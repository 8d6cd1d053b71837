// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/UiTestResources.h"

#include "common/platform/StringTable.h"
#include "common/ui/ResourceTables.h"
#include "resources/dialogs/MainDialogTemplates.h"
#include "resources/strings/MainStrings.h"

#include <vector>

using namespace ui;

namespace {

// The kGroup flags split the four radio buttons into two groups, A with B and C with D, and the
// check box starts a group of its own so it joins neither; OK and Abbrechen carry the ids 1 and 2.
constexpr CtrlTemplate kFieldsControls[] = {
    {kIdcStatic, CtrlKind::Label, "Anzahl", 7, 9, 40, 8},
    {IDC_COUNT, CtrlKind::Edit, "", 50, 7, 40, 14, kRightAlign},
    {IDC_THREADS, CtrlKind::Edit, "", 50, 25, 40, 14},
    {IDC_LIST, CtrlKind::DropDownList, "", 100, 7, 80, 60, kSorted},
    {IDC_RADIO_A, CtrlKind::RadioButton, "A", 7, 45, 30, 10, kGroup},
    {IDC_RADIO_B, CtrlKind::RadioButton, "B", 40, 45, 30, 10},
    {IDC_RADIO_C, CtrlKind::RadioButton, "C", 7, 58, 30, 10, kGroup},
    {IDC_RADIO_D, CtrlKind::RadioButton, "D", 40, 58, 30, 10},
    {IDC_CHECK, CtrlKind::CheckBox, "Prüfen", 100, 45, 60, 10, kGroup},
    {kIdcStatic, CtrlKind::GroupBox, "Gruppe", 3, 40, 180, 32},
    {1, CtrlKind::DefPushButton, "OK", 100, 80, 50, 14},
    {2, CtrlKind::PushButton, "Abbrechen", 154, 80, 50, 14},
};
constexpr DialogTemplate kFields{IDD_FIELDS, "Felder", "MS Shell Dlg", 8, 210, 100, kDlgDefault, kFieldsControls};

constexpr CtrlTemplate kToolTipControls[] = {
    {IDC_TWO_LINES, CtrlKind::Edit, "", 7, 7, 60, 14},
    {IDC_NO_STRING, CtrlKind::PushButton, "Ohne", 80, 7, 50, 14},
};
// kDlgResizable is the one flag that sets this template apart; only IDC_TWO_LINES gets an entry in
// TestStrings, and IDC_NO_STRING gets none.
constexpr DialogTemplate kToolTips{IDD_TOOLTIPS, "Hinweise", "MS Shell Dlg", 8,
                                   200,          80,         kDlgResizable,  kToolTipControls};

constexpr CtrlTemplate kNoOkControls[] = {
    {IDC_COUNT, CtrlKind::Edit, "", 7, 7, 40, 14},
};
// The only control is one edit, with no button of id 1 or 2.
constexpr DialogTemplate kNoOk{IDD_NO_OK, "Ohne OK", "MS Shell Dlg", 8, 100, 40, kDlgDefault, kNoOkControls};

constexpr CtrlTemplate kPanelControls[] = {
    {IDC_SWATCH, CtrlKind::Label, "", 7, 7, 35, 20},
    {IDC_TEXTVIEW, CtrlKind::Label, "IDC_TEXTCTRL", 7, 30, 180, 60},
};
// A child template with an empty caption; the text view label holds the text "IDC_TEXTCTRL".
constexpr DialogTemplate kPanel{IDD_PANEL, "", "MS Shell Dlg", 8, 200, 100, kDlgChild, kPanelControls};

// The main program's templates come first, then the four test templates; SetUp installs the list
// together with kMenus.
const DialogTemplate* const kDialogs[] = {
    &kAboutDialog,   &kMainDialog,      &kOutputDialog, &kStartDialog, &kFfmpegPage, &kKorrekturzeitDialog,
    &kDateinamePage, &kAusfuehrungPage, &kFields,       &kToolTips,    &kNoOk,       &kPanel};
const MenuTemplate* const kMenus[] = {&kMainMenu};

const std::vector<platform::StringEntry>& TestStrings()
{
    // Built once on first call: a copy of the main table with one entry added. Being static, it
    // lives to program exit, so the reference passed to InstallStringTable stays valid in every
    // test.
    static const std::vector<platform::StringEntry> strings = [] {
        std::vector<platform::StringEntry> entries(MainStringTable().begin(), MainStringTable().end());
        // The tooltip text of IDC_TWO_LINES holds a '\n' and a '\r' and letters outside ASCII.
        entries.push_back({IDC_TWO_LINES, "Zählerfeld\nErste Zeile des Hinweises\rZweite Zeile mit ä, ö, ü und ß"});
        return entries;
    }();
    return strings;
}

} // namespace

void UiTest::SetUp()
{
    // Each test starts from the extended strings and from tables holding both the main and the
    // test templates.
    platform::InstallStringTable(TestStrings());
    InstallResourceTables(ResourceTables{kDialogs, kMenus});
}

void UiTest::TearDown()
{
    // Empties the resource tables and puts the plain main string table back, so the test strings
    // do not reach later tests.
    InstallResourceTables(ResourceTables{});
    platform::InstallStringTable(MainStringTable());
}
