// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/CDialog.h"

class CPropertySheet;

// One page of a property sheet: a child dialog built from its template (caption = tab title) the first time
// the sheet shows it. The sheet asks the page before it leaves it (OnKillActive), applies every page that
// has been shown (OnApply) and asks the active page before it is cancelled (OnQueryCancel).
class CPropertyPage : public CDialog
{
    Q_OBJECT

public:
    explicit CPropertyPage(int nIDTemplate);
    ~CPropertyPage() override;

    // The tab title: the template's caption.
    QString GetTitle() const;
    CPropertySheet* GetParentSheet() const { return m_pSheet; }

    // Marks the page as changed (or unchanged); the sheet's Apply button is enabled while any page is changed.
    void SetModified(bool bChanged = true);
    // Whether the page holds changes that are not yet applied.
    bool IsModified() const { return m_bModified; }

    // The page becomes the active one; false keeps the sheet where it is.
    virtual bool OnSetActive();
    // The page is about to be left (another tab, OK, Apply): takes the values; false keeps the page.
    virtual bool OnKillActive();
    // OK or Apply: by default the page's OK handling; false keeps the sheet open on this page.
    virtual bool OnApply();
    // Cancel while this page is active: false keeps the sheet open.
    virtual bool OnQueryCancel();
    // The sheet was cancelled.
    virtual void OnReset();

protected:
    // A page never ends a dialog: OK and Cancel belong to the sheet.
    void OnOK() override;
    void OnCancel() override;
    // Enter and Escape go on to the sheet.
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    friend class CPropertySheet;
    CPropertySheet* m_pSheet = nullptr;
    bool m_bModified = false;
};
