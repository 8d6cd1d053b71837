// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A control class that takes over a template's control (CDialog::SubclassDlgItem) and adjusts itself once
// it sits in the control's place: with the control's id, position, size, text and state.
class CSubclassedCtrl
{
public:
    virtual ~CSubclassedCtrl() = default;

    virtual void PreSubclassWindow() = 0;
};
