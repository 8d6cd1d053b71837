#include "ui/CKestrixDlg.h"

#include "ui/CAboutDlg.h"
#include "ui/ResourceTables.h"

namespace {
constexpr int IDR_MAINMENU = 131;
constexpr int ID_STATUS_COUNT = 5000;
constexpr int ID_APP_EXIT = 32772;
constexpr int ID_APP_ABOUT = 32775;
constexpr int IDR_MAINFRAME = 128;
} // namespace

CKestrixDlg::CKestrixDlg(QWidget* parent) : CModelessMain(IDD, IDR_MAINMENU, {0, ID_STATUS_COUNT}, parent)
{
    SetIcon(ui::LoadIcon(IDR_MAINFRAME));
    MapCommand(ID_APP_EXIT, [this] { OnCancel(); });
    MapCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
}

void CKestrixDlg::Create()
{
    CModelessMain::Create();
    setMinimumSize(928, 546);
}

void CKestrixDlg::OnAppAbout()
{
    CAboutDlg dialog(this);
    dialog.DoModal();
}
