// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

// Installs, for each test, the main program's string table with a few extra strings, and the main
// program's templates and menus together with the small templates of these tests.
class UiTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// Templates used by the tests.
inline constexpr int IDD_FIELDS = 9100;   // two number fields, a sorted list, radio groups, a check box
inline constexpr int IDD_TOOLTIPS = 9101; // a modeless main window with controls with and without tooltip
inline constexpr int IDD_NO_OK = 9102;    // one edit and no buttons
inline constexpr int IDD_PANEL = 9103;    // a child panel with a colour swatch and a text view placeholder

inline constexpr int IDC_COUNT = 4001;   // whole number 1 to 10
inline constexpr int IDC_THREADS = 4002; // whole number without sign, 0 to 10
inline constexpr int IDC_LIST = 4003;    // sorted drop-down list
inline constexpr int IDC_RADIO_A = 4004; // first radio group: 4004, 4005
inline constexpr int IDC_RADIO_B = 4005;
inline constexpr int IDC_RADIO_C = 4006; // second radio group: 4006, 4007
inline constexpr int IDC_RADIO_D = 4007;
inline constexpr int IDC_CHECK = 4008;
inline constexpr int IDC_TWO_LINES = 4010; // has a two-line tooltip string
inline constexpr int IDC_NO_STRING = 4011; // has no string
inline constexpr int IDC_SWATCH = 4020;
inline constexpr int IDC_TEXTVIEW = 4021;
