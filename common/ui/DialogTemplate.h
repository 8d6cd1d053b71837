// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

// A dialog described as data, as a resource script describes it: sizes and positions in dialog units,
// texts in UTF-8. Tables of these live in resources/ and are compiled in; CDialog builds the window.
namespace ui {

// The id of controls that the code never addresses (labels, frames).
inline constexpr int kIdcStatic = -1;

enum class CtrlKind : std::uint8_t {
    Label, // static text; wraps at word boundaries unless kNoWordWrap
    Icon,  // static picture; its text is the number of the icon resource ("128")
    Edit,  // single-line edit
    PushButton,
    DefPushButton, // the button that Enter presses
    CheckBox,      // a check box that toggles itself
    RadioButton,   // a radio button that checks itself; kGroup starts a new group
    GroupBox,
    DropDownList, // combo box without an edit part; its height is the height of the opened list
    ListView,     // report-style list
    UpDown,       // two arrows attached to the edit before it (its buddy): they step its number
    DatePicker,   // a date with a four-digit year, with a drop-down calendar
    TimePicker,   // a time of day with seconds, changed with arrows
};

// Style flags of a control.
enum CtrlStyle : std::uint32_t {
    kCtrlDefault = 0,
    kHidden = 1u << 0, // not visible at creation
    kDisabled = 1u << 1,
    kGroup = 1u << 2,      // the first control of a group (radio buttons)
    kReadOnly = 1u << 3,   // edit: the user cannot change the text
    kRightAlign = 1u << 4, // edit and label: text aligned to the right
    kCenter = 1u << 5,     // label: text centred
    kSorted = 1u << 6,     // drop-down list: strings are kept in alphabetical order
    kNoWordWrap = 1u << 7, // label: one line, cut at the right edge
    kMultiLine = 1u << 8,  // edit: several lines; Enter still presses the default button
};

// Style flags of a dialog.
enum DlgStyle : std::uint32_t {
    kDlgDefault = 0,
    kDlgVisible = 1u << 0,   // a modeless dialog shows itself when created
    kDlgChild = 1u << 1,     // a panel inside another window, without frame
    kDlgResizable = 1u << 2, // a sizing frame
    kDlgMinimizeBox = 1u << 3,
    kDlgMaximizeBox = 1u << 4,
};

struct CtrlTemplate
{
    int nId;
    CtrlKind kind;
    const char* pszText; // UTF-8; may be empty
    int x;
    int y;
    int cx;
    int cy;
    std::uint32_t style = kCtrlDefault;
};

struct DialogTemplate
{
    int nId;
    const char* pszCaption;
    // "MS Shell Dlg" and "MS Sans Serif" at 8 points stand for the desktop's default UI font.
    const char* pszFont;
    int nPointSize;
    int cx; // client size in dialog units
    int cy;
    std::uint32_t style;
    std::span<const CtrlTemplate> controls;
};

} // namespace ui
