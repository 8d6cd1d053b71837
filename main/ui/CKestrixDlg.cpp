#include "main/ui/CKestrixDlg.h"

#include "common/ui/ResourceTables.h"
#include "main/ui/CAboutDlg.h"
#include "resources/MainIds.h"

CKestrixDlg::CKestrixDlg(QWidget* parent) : CModelessMain(IDD, IDR_MAINMENU, {0, ID_STATUS_COUNT}, parent)
{
    SetIcon(ui::LoadIcon(IDR_MAINFRAME));
    MapCommand(ID_APP_EXIT, [this] { OnCancel(); });
    MapCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    MapCommand(ID_HILFE_ZEPHYREL, [this] { m_commWnd.LaunchUpdater(); });
    // The updater asks this program to close before it replaces its file: the same path as the close box.
    connect(&m_commWnd, &CMyCommWndParent::CloseRequested, this, [this] { close(); });
}

void CKestrixDlg::Create()
{
    CModelessMain::Create();
    m_commWnd.CreateMyWindow();
    setMinimumSize(928, 546);
}

void CKestrixDlg::OnAppAbout()
{
    CAboutDlg dialog(this);
    dialog.DoModal();
}
