// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CDialog;
class QWidget;

// One transfer of values between a dialog's controls and its members, in either direction. When taking
// values (save and validate) the first field that fails a check is reported with the standard message,
// gets the focus, and every later exchange of the same pass is skipped.
class CDataExchange
{
public:
    CDataExchange(CDialog* pDlgWnd, bool bSaveAndValidate);

    CDataExchange(const CDataExchange&) = delete;
    CDataExchange& operator=(const CDataExchange&) = delete;

    bool IsSaving() const { return m_bSaveAndValidate; }
    bool Failed() const { return m_bFailed; }
    CDialog* Dialog() const { return m_pDlgWnd; }

    // The control with that id, remembered as the field a following check reports; nullptr when missing.
    QWidget* PrepareCtrl(int nIDC);

    // Shows the message, puts the focus into the remembered field (selecting an edit's text) and ends the
    // pass as failed.
    void Fail(const QString& message);

private:
    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;
    bool m_bFailed = false;
    int m_idLastControl = 0;
};

// Text of a control.
void DDX_Text(CDataExchange* pDX, int nIDC, QString& value);
// A whole number; taking a text that is no whole number fails with the standard message.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
// A whole number without sign; taking a text that is no such number fails with the standard message.
void DDX_Text(CDataExchange* pDX, int nIDC, unsigned& value);
// Check state of a check box (0, 1, 2).
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// Index of the selected entry of a list; -1 for none.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// Binds a control object to the template's control the first time (CDialog::SubclassDlgItem).
void DDX_Control(CDataExchange* pDX, int nIDC, QWidget& control);

// Range checks of the value just exchanged, when taking values.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int nMin, int nMax);
void DDV_MinMaxUInt(CDataExchange* pDX, unsigned value, unsigned nMin, unsigned nMax);
