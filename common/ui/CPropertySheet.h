// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

class CPropertyPage;
class QPushButton;
class QTabWidget;

// A modal dialog with one tab per page and the buttons OK, Cancel, Apply and Help below them.
//
// Pages are created when they are first shown. Leaving a page (another tab, OK, Apply) asks the page
// (OnKillActive) and stays on it when it refuses. OK and Apply apply every page that has been shown
// (OnApply); OK then closes the sheet with IDOK. Cancel, Escape and the close box ask the active page
// (OnQueryCancel) and close with IDCANCEL when it agrees. Apply is enabled while a page is modified.
class CPropertySheet : public QDialog
{
    Q_OBJECT

public:
    // Button ids, as GetDlgItem knows them.
    static constexpr int IDOK = 1;
    static constexpr int IDCANCEL = 2;
    static constexpr int IDHELP = 9;
    static constexpr int ID_APPLY_NOW = 0x3021;

    CPropertySheet(const QString& caption, QWidget* pParentWnd = nullptr, int iSelectPage = 0);
    ~CPropertySheet() override;

    // The pages stay the caller's; add them before DoModal.
    void AddPage(CPropertyPage* pPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;

    // Builds the window, shows the start page and runs modally; IDOK or IDCANCEL.
    int DoModal();
    // The same without waiting: the window shows and the call returns; result() tells how it closed.
    void Create();

    int GetActiveIndex() const { return m_nActive; }
    CPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
    // Makes another page active, as a click on its tab does; false when the active page refuses to be left.
    bool SetActivePage(int nPage);

    // The buttons OK (1), Cancel (2), Help (9) and Apply (0x3021); nullptr before the window exists.
    QPushButton* GetDlgItem(int nID) const;

    // A page reports a change of its modified state (CPropertyPage::IsModified).
    void PageModified();

protected:
    // After the window and its start page exist, before it is shown.
    virtual bool OnInitDialog();

    void accept() override;
    void reject() override;

private:
    void BuildWindow();
    void OnTabChanged(int nIndex);
    bool ActivatePage(int nPage);
    bool ApplyPages();
    void OnOkButton();
    void OnApplyButton();

    QString m_csCaption;
    int m_nStartPage;
    int m_nActive = -1;
    bool m_bBuilt = false;
    // Guarded: a page may go before the sheet (a member of a derived sheet).
    QList<QPointer<CPropertyPage>> m_pages;
    QList<QWidget*> m_holders;
    QTabWidget* m_pTabs = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pApply = nullptr;
    QPushButton* m_pHelp = nullptr;
};
