// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CDialog.h"

#include <cstdint>

// "Berechnen der Korrekturzeit in Sekunden": the correction of modification dates, derived from a file's
// modification moment and the same instant read off a trusted clock (two date and two time pickers, with
// seconds). The result is recomputed on every change of a picker; the user may also type it.
//
// Use:
//     CDlgKorrekturzeit dlg(this);
//     if (dlg.DoModal() == platform::IDOK) { correction = dlg.GetResult(); }
// Cancel leaves nothing to read: the caller keeps its value.
class CDlgKorrekturzeit : public CDialog
{
    Q_OBJECT

public:
    explicit CDlgKorrekturzeit(QWidget* pParentWnd = nullptr);
    ~CDlgKorrekturzeit() override;

    // The correction in seconds as field 1033 held it when OK was accepted.
    std::int32_t GetResult() const { return m_nResult; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void Recalculate();

    int m_nResult = 0;
};
