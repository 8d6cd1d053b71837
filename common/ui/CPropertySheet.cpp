// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/CPropertySheet.h"
#include "common/platform/StringTable.h"

#include "common/ui/CPropertyPage.h"
#include "common/ui/DialogStyleFit.h"
#include "common/ui/DialogUnits.h"
#include "common/ui/ResourceTables.h"
#include "resources/SharedStringIds.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The client size of a page's template in pixels, with the template's own font and its rows grown as the
// style needs.
QSize PageSize(const CPropertyPage* pPage)
{
    // The page need not be built yet: its size comes from the template id alone.
    return CDialog::MeasureClientSize(pPage->GetTemplateId());
}

} // namespace

CPropertySheet::CPropertySheet(const QString& caption, QWidget* pParentWnd, int iSelectPage)
    : QDialog(pParentWnd), m_csCaption(caption), m_nStartPage(iSelectPage)
{}

CPropertySheet::~CPropertySheet()
{
    // The pages belong to the caller: take them out of the window before it deletes its children.
    for (CPropertyPage* page : m_pages) {
        // A guarded entry turns null once its page is destroyed, so it is skipped.
        if (page == nullptr) {
            continue;
        }
        // A shown page sits inside the sheet's widgets; taking it out keeps the sheet's deletion
        // of its children from deleting the page too.
        if (page->parentWidget() != nullptr) {
            page->hide();
            page->setParent(nullptr);
        }
        // Clearing the back pointer makes a later SetModified on the page reach no sheet.
        page->m_pSheet = nullptr;
    }
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    // Tabs and holders are made only in BuildWindow, which is why pages go in before DoModal or
    // Create.
    pPage->m_pSheet = this;
    m_pages.append(pPage);
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    // Out-of-range indices, including the -1 of a sheet not yet built, give nullptr, as does a
    // guarded page already destroyed.
    return nPage >= 0 && nPage < m_pages.size() ? m_pages[nPage] : nullptr;
}

QPushButton* CPropertySheet::GetDlgItem(int nID) const
{
    switch (nID) {
    case IDOK:
        return m_pOk;
    case IDCANCEL:
        return m_pCancel;
    case IDHELP:
        return m_pHelp;
    case ID_APPLY_NOW:
        return m_pApply;
    default:
        return nullptr;
    }
}

int CPropertySheet::DoModal()
{
    // The window is built once; a second DoModal reuses the same tabs, holders and pages.
    if (!m_bBuilt) {
        BuildWindow();
    }
    return exec();
}

void CPropertySheet::Create()
{
    if (!m_bBuilt) {
        BuildWindow();
    }
    show();
}

void CPropertySheet::BuildWindow()
{
    m_bBuilt = true;
    setWindowTitle(m_csCaption);
    setFont(ui::DialogFont("MS Shell Dlg", 8));
    const ui::DialogBaseUnits units = ui::BaseUnitsOf(font());
    // The margin is 7 dialog units across, turned into pixels with the dialog font's base units
    // and the style's scale.
    const int margin = ui::MapDialogRect(QRect(0, 0, 7, 0), units, ui::StyleScale(font())).width();

    m_pTabs = new QTabWidget(this);
    // Every holder gets the largest page size, so switching tabs never resizes the sheet; pages of
    // 300x200 and 250x240 pixels both get 300x240 holders.
    QSize pageSize;
    for (const CPropertyPage* page : m_pages) {
        pageSize = pageSize.expandedTo(PageSize(page));
    }
    for (const CPropertyPage* page : m_pages) {
        auto* holder = new QWidget(m_pTabs);
        holder->setFixedSize(pageSize);
        m_holders.append(holder);
        m_pTabs->addTab(holder, page->GetTitle());
    }

    m_pOk = new QPushButton(platform::LoadString(IDS_SHARED_OK), this);
    m_pCancel = new QPushButton(platform::LoadString(IDS_SHARED_CANCEL), this);
    m_pApply = new QPushButton(platform::LoadString(IDS_SHARED_APPLY), this);
    m_pHelp = new QPushButton(platform::LoadString(IDS_SHARED_HELP), this);
    m_pOk->setDefault(true);
    m_pApply->setEnabled(false);
    // Buttons are at least 50 dialog units wide: with an average character width of 6 pixels,
    // 50*6/4 = 75 pixels.
    const int buttonWidth = ui::MulDiv(50, units.cxChar, 4);
    for (QPushButton* button : {m_pOk, m_pCancel, m_pApply, m_pHelp}) {
        button->setMinimumWidth(buttonWidth);
    }
    connect(m_pOk, &QPushButton::clicked, this, &CPropertySheet::OnOkButton);
    // Cancel goes through reject, so it asks the active page just as Escape and the close box do.
    connect(m_pCancel, &QPushButton::clicked, this, &CPropertySheet::reject);
    connect(m_pApply, &QPushButton::clicked, this, &CPropertySheet::OnApplyButton);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    buttons->addWidget(m_pApply);
    buttons->addWidget(m_pHelp);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    // The fixed size constraint makes the sheet take its layout's size and not be resized by the
    // user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_pTabs);
    layout->addLayout(buttons);

    // An out-of-range start page falls back to the first; with no pages at all, ActivatePage finds
    // nothing and no page is active.
    const int start = m_nStartPage >= 0 && m_nStartPage < m_pages.size() ? m_nStartPage : 0;
    {
        const QSignalBlocker blocker(m_pTabs);
        m_pTabs->setCurrentIndex(start);
    }
    // The start page is activated directly, without OnKillActive, since no page is active yet.
    ActivatePage(start);
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CPropertySheet::OnTabChanged);
    OnInitDialog();
}

bool CPropertySheet::OnInitDialog()
{
    return true;
}

bool CPropertySheet::ActivatePage(int nPage)
{
    CPropertyPage* page = GetPage(nPage);
    if (page == nullptr) {
        return false;
    }
    if (!page->IsCreated()) {
        // Create runs only on first activation; afterwards the page keeps its widgets and values
        // while other tabs are shown.
        page->Create(m_holders[nPage]);
        page->move(0, 0);
        page->show();
    }
    // The active index moves even when OnSetActive then returns false; the false only reaches the
    // caller.
    m_nActive = nPage;
    return page->OnSetActive();
}

void CPropertySheet::OnTabChanged(int nIndex)
{
    // The tab has changed already; go back to the page being left, so that a refusal shows on it, and move
    // on only when it agrees.
    const int target = nIndex;
    {
        const QSignalBlocker blocker(m_pTabs);
        // Going back to the page being left must not come into this handler again, hence the
        // blocker.
        m_pTabs->setCurrentIndex(m_nActive);
    }
    SetActivePage(target);
}

bool CPropertySheet::SetActivePage(int nPage)
{
    // Asking for the active page again succeeds without asking it; an out-of-range index fails.
    if (nPage < 0 || nPage >= m_pages.size() || nPage == m_nActive) {
        return nPage == m_nActive;
    }
    CPropertyPage* leaving = GetActivePage();
    if (leaving != nullptr && !leaving->OnKillActive()) {
        return false;
    }
    {
        const QSignalBlocker blocker(m_pTabs);
        m_pTabs->setCurrentIndex(nPage);
    }
    return ActivatePage(nPage);
}

bool CPropertySheet::ApplyPages()
{
    CPropertyPage* active = GetActivePage();
    // The active page takes its values first; a refusal stops OK and Apply before any page is
    // applied.
    if (active != nullptr && !active->OnKillActive()) {
        return false;
    }
    for (int nPage = 0; nPage < m_pages.size(); ++nPage) {
        CPropertyPage* page = m_pages[nPage];
        // Pages never shown are skipped; the first page to refuse becomes active, which asks the
        // current page to be left once more.
        if (page != nullptr && page->IsCreated() && !page->OnApply()) {
            SetActivePage(nPage);
            return false;
        }
    }
    return true;
}

void CPropertySheet::OnOkButton()
{
    if (ApplyPages()) {
        // IDOK becomes the result that exec, and so DoModal, returns.
        done(IDOK);
    }
}

void CPropertySheet::OnApplyButton()
{
    // Apply leaves the sheet open whatever the pages answer, and resets no page's modified flag
    // itself.
    ApplyPages();
}

void CPropertySheet::accept()
{
    // An accept from anywhere goes through the same checks as the OK button.
    OnOkButton();
}

void CPropertySheet::reject()
{
    // Cancel, Escape and the close box.
    CPropertyPage* active = GetActivePage();
    if (active != nullptr && !active->OnQueryCancel()) {
        return;
    }
    // Every shown page gets OnReset, not only the active one.
    for (CPropertyPage* page : m_pages) {
        if (page != nullptr && page->IsCreated()) {
            page->OnReset();
        }
    }
    done(IDCANCEL);
}

void CPropertySheet::PageModified()
{
    // A change reported before the window exists is not shown; BuildWindow starts Apply disabled.
    if (m_pApply == nullptr) {
        return;
    }
    // Each page keeps its own state; the button follows them all.
    const bool modified = std::any_of(m_pages.begin(), m_pages.end(), [](const QPointer<CPropertyPage>& page) {
        return page != nullptr && page->IsModified();
    });
    m_pApply->setEnabled(modified);
}
