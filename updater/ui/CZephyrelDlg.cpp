// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/ui/CZephyrelDlg.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "common/platform/UiThread.h"
#include "common/ui/ResourceTables.h"
#include "resources/UpdaterIds.h"
#include "updater/ui/ZephyrelAboutDlg.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>

// The pages keep references to m_titel and m_settings, which are declared before them and so are
// constructed first and destroyed last.
CZephyrelDlg::CZephyrelDlg(UpdateChannel* pChannel, UpdaterSettings settings, QWidget* pParentWnd)
    : CDialog(IDD_ZEPHYREL_DIALOG, pParentWnd), m_pChannel(pChannel), m_settings(std::move(settings)),
      m_pageVersion(*pChannel, m_titel, m_settings), m_pageDownload(*pChannel, m_titel, m_settings)
{
    connect(&m_pageVersion, &CPageVersionstest::DownloadRequested, &m_pageDownload, &CPageDownload::Start);
    connect(&m_pageVersion, &UpdaterPage::CloseRequested, this, &CZephyrelDlg::OnPageClosing);
    connect(&m_pageDownload, &UpdaterPage::CloseRequested, this, &CZephyrelDlg::OnPageClosing);
}

// The pages are members: their workers are stopped before the window goes.
CZephyrelDlg::~CZephyrelDlg() = default;

bool CZephyrelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SubclassDlgItem(IDC_TITEL, &m_titel);
    const QIcon icon = ui::LoadIcon(IDR_MAINFRAME);
    setWindowIcon(icon);
    // This dialog is handed over as the channel's Events receiver, which is how OnWindowTitle and
    // OnCommNotify reach it.
    m_pChannel->CreateMyWindow(this, *this);
    m_pageVersion.Create(GetClientArea());
    m_pageDownload.Create(GetClientArea());
    m_pageVersion.show();
    m_pageDownload.hide();
    m_titel.SetTitel(IDS_SEARCHING);
    // Set only after both pages exist: until then PlacePages does nothing, so an early OnSize has
    // no pages to move.
    m_bPlaced = true;
    PlacePages();
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return true;
}

void CZephyrelDlg::PlacePages()
{
    if (!m_bPlaced) {
        return;
    }
    // Both pages fill the client area below the title strip; only one is visible at a time.
    const QRect client = GetClientRect();
    // For a 400×300 client area and a 24-pixel strip, both pages get (0, 24, 400, 276); the height
    // never goes below 0.
    const QRect rect(0, m_titel.height(), client.width(), std::max(0, client.height() - m_titel.height()));
    m_pageVersion.setGeometry(rect);
    m_pageDownload.setGeometry(rect);
}

void CZephyrelDlg::OnSize(int, int)
{
    PlacePages();
}

void CZephyrelDlg::OnCancel()
{
    // Once closing, the cancel ends the dialog itself instead of being routed to a page again.
    if (m_bClosing != 0) {
        CDialog::OnCancel();
        return;
    }
    // The visible page asks, sends the delete request and has the dialog end.
    CDialog* page = nullptr;
    if (m_pageVersion.isVisible()) {
        page = &m_pageVersion;
    } else if (m_pageDownload.isVisible()) {
        page = &m_pageDownload;
    }
    // If neither page is visible, the cancel is ignored.
    if (page == nullptr) {
        return;
    }
    QPointer<CDialog> target(page);
    // Posted, so the page handles its cancel after this call returns; the guard drops it if the
    // page has gone.
    platform::PostToUiThread([target] {
        if (target) {
            target->ExecuteCommand(platform::IDCANCEL);
        }
    });
}

void CZephyrelDlg::OnPageClosing()
{
    // The flag is set first so that the IDCANCEL that follows reaches CDialog::OnCancel rather
    // than being sent back to a page.
    SetClosing();
    ExecuteCommand(platform::IDCANCEL);
}

void CZephyrelDlg::OnWindowTitle(const QString& title)
{
    setWindowTitle(title);
}

int CZephyrelDlg::OnCommNotify(int nKind, const QString& text)
{
    // Unknown kinds are ignored; the result is 0 in every case.
    if (nKind == kNotifyShowText) {
        platform::ShowMessageBox(text);
    } else if (nKind == kNotifyStartTest) {
        m_pageVersion.Start();
    } else if (nKind == kNotifyUnknownRecord) {
        platform::ShowMessageBox(platform::LoadString(IDS_UNKNOWN_LAUNCH_RECORD), platform::MsgButtons::Ok,
                                 platform::MsgIcon::Warning);
    }
    return 0;
}

void CZephyrelDlg::OnSysCommand(int nID)
{
    // The mask ignores the low four bits, so IDM_ABOUTBOX | 3 opens the box as well.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        ZephyrelAboutDlg about(m_settings.downloadUrl, this);
        // Modal: this call returns only when the About box is closed.
        about.DoModal();
    }
}

void CZephyrelDlg::contextMenuEvent(QContextMenuEvent* pEvent)
{
    // The window menu of this platform belongs to the window manager; the About entry sits in the
    // dialog's own menu instead.
    const QString text = platform::LoadString(IDS_ABOUTBOX);
    // Without an About text no menu is shown at all.
    if (text.isEmpty()) {
        return;
    }
    QMenu menu(this);
    QAction* about = menu.addAction(text);
    if (menu.exec(pEvent->globalPos()) == about) {
        OnSysCommand(IDM_ABOUTBOX);
    }
}
