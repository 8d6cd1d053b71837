// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/CDataExchange.h"

#include "common/platform/MessageBox.h"
#include "common/platform/Numbers.h"
#include "common/ui/CDialog.h"
#include "common/ui/DataExchangeNumbers.h"
#include "common/ui/DialogControls.h"

#include <QComboBox>
#include <QLineEdit>

#include <optional>

// With bSaveAndValidate true, a pass reads the controls into variables and validates them; with
// false, it writes the variables into the controls.
CDataExchange::CDataExchange(CDialog* pDlgWnd, bool bSaveAndValidate)
    : m_pDlgWnd(pDlgWnd), m_bSaveAndValidate(bSaveAndValidate)
{}

QWidget* CDataExchange::PrepareCtrl(int nIDC)
{
    // The id is remembered so that Fail, including a DDV range check that follows its DDX, can
    // focus the control exchanged last.
    m_idLastControl = nIDC;
    return m_pDlgWnd->GetDlgItem(nIDC);
}

void CDataExchange::Fail(const QString& message)
{
    // The flag is set first, so every later DDX and DDV call in this pass does nothing.
    m_bFailed = true;
    platform::ShowMessageBox(message, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
    QWidget* field = m_pDlgWnd->GetDlgItem(m_idLastControl);
    if (field == nullptr) {
        return;
    }
    field->setFocus(Qt::OtherFocusReason);
    // A line edit's text is selected so the user can type over the bad entry at once.
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->selectAll();
    }
}

namespace {

// The control to exchange with, or nullptr when this pass has failed already or the control is missing.
QWidget* Begin(CDataExchange* pDX, int nIDC)
{
    // After one failure the later exchanges are skipped, so only the first error is shown. A
    // missing control is skipped silently.
    return pDX->Failed() ? nullptr : pDX->PrepareCtrl(nIDC);
}

template <typename T, typename Parse>
void ExchangeNumber(CDataExchange* pDX, int nIDC, T& value, Parse parse, const QString& message)
{
    QWidget* control = Begin(pDX, nIDC);
    if (control == nullptr) {
        return;
    }
    if (!pDX->IsSaving()) {
        // Loading writes the number as text through FormatInt.
        ui::SetWindowText(control, platform::FormatInt(value));
        return;
    }
    const std::optional<T> parsed = parse(ui::GetWindowText(control));
    // When the text does not parse, value keeps its previous content.
    if (!parsed) {
        pDX->Fail(message);
        return;
    }
    value = *parsed;
}

template <typename T> void CheckRange(CDataExchange* pDX, T value, T nMin, T nMax)
{
    // Ranges are checked only while saving and only if nothing has failed yet. Example: 120 with a
    // range of 0 to 100 fails with RangeMessage(0, 100) and focuses the control of the preceding
    // DDX.
    if (pDX->IsSaving() && !pDX->Failed() && (value < nMin || value > nMax)) {
        pDX->Fail(ui::RangeMessage(nMin, nMax));
    }
}

} // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, QString& value)
{
    QWidget* control = Begin(pDX, nIDC);
    if (control == nullptr) {
        return;
    }
    if (pDX->IsSaving()) {
        value = ui::GetWindowText(control);
    } else {
        ui::SetWindowText(control, value);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeNumber(pDX, nIDC, value, ui::ParseWholeNumber, ui::WholeNumberMessage());
}

void DDX_Text(CDataExchange* pDX, int nIDC, unsigned& value)
{
    ExchangeNumber(pDX, nIDC, value, ui::ParseUnsignedNumber, ui::UnsignedNumberMessage());
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    QWidget* control = Begin(pDX, nIDC);
    if (control == nullptr) {
        return;
    }
    if (pDX->IsSaving()) {
        value = ui::GetCheck(control);
    } else {
        ui::SetCheck(control, value);
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    // A control that is missing or is not a QComboBox gives nullptr, and the exchange is skipped.
    auto* combo = qobject_cast<QComboBox*>(Begin(pDX, nIDC));
    if (combo == nullptr) {
        return;
    }
    if (pDX->IsSaving()) {
        index = combo->currentIndex();
    } else {
        combo->setCurrentIndex(index);
    }
}

void DDX_Control(CDataExchange* pDX, int nIDC, QWidget& control)
{
    QWidget* current = Begin(pDX, nIDC);
    // The given widget replaces the dialog's item only when the two differ, so repeated passes in
    // either direction change nothing after the first.
    if (current != nullptr && current != &control) {
        pDX->Dialog()->SubclassDlgItem(nIDC, &control);
    }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int nMin, int nMax)
{
    CheckRange(pDX, value, nMin, nMax);
}

void DDV_MinMaxUInt(CDataExchange* pDX, unsigned value, unsigned nMin, unsigned nMax)
{
    CheckRange(pDX, value, nMin, nMax);
}
