// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/CPropertyPage.h"

#include "common/ui/CPropertySheet.h"
#include "common/ui/ResourceTables.h"

#include <QKeyEvent>

// The page holds only its template id here; widgets are built later, when the sheet first shows
// it.
CPropertyPage::CPropertyPage(int nIDTemplate) : CDialog(nIDTemplate) {}

CPropertyPage::~CPropertyPage() = default;

QString CPropertyPage::GetTitle() const
{
    const ui::DialogTemplate* dialogTemplate = ui::FindDialogTemplate(GetTemplateId());
    // A template id with no entry in the resource tables gives an empty title, so its tab shows no
    // text.
    return dialogTemplate == nullptr ? QString() : QString::fromUtf8(dialogTemplate->pszCaption);
}

void CPropertyPage::SetModified(bool bChanged)
{
    m_bModified = bChanged;
    // A page not yet added to a sheet only records the flag; once added, the sheet reads the flags
    // of all pages again, so clearing this one keeps Apply enabled while another page is still
    // modified.
    if (m_pSheet != nullptr) {
        m_pSheet->PageModified();
    }
}

bool CPropertyPage::OnSetActive()
{
    return true;
}

bool CPropertyPage::OnKillActive()
{
    // Whatever UpdateData returns for taking the field values decides whether the sheet may leave
    // this page.
    return UpdateData(true);
}

bool CPropertyPage::OnApply()
{
    OnOK();
    return true;
}

bool CPropertyPage::OnQueryCancel()
{
    return true;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

void CPropertyPage::keyPressEvent(QKeyEvent* pEvent)
{
    // Enter from the keypad carries the keypad modifier and still counts as plain; Ctrl+Enter or
    // Shift+Escape reach CDialog.
    const bool plain = pEvent->modifiers() == Qt::NoModifier ||
                       (pEvent->modifiers() == Qt::KeypadModifier && pEvent->key() == Qt::Key_Enter);
    const int key = pEvent->key();
    if (plain && (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // The ignored key travels up through the holder and tabs to the sheet, whose default OK
        // button or reject handles it.
        pEvent->ignore();
        return;
    }
    CDialog::keyPressEvent(pEvent);
}
