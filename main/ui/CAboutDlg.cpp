#include "ui/CAboutDlg.h"

#include "app/AppSettings.h"
#include "app/ModuleVersion.h"
#include "ui/CDataExchange.h"

namespace {
constexpr int IDC_VERSION = 1041;
constexpr int IDC_SETTINGS_FILE = 1046;
constexpr int IDC_EMAIL = 1047;
constexpr int IDC_HTML = 1048;
} // namespace

CAboutDlg::CAboutDlg(QWidget* pParentWnd) : CDialog(IDD, pParentWnd) {}

// The link buttons are members: they leave the window before the dialog's own clean-up.
CAboutDlg::~CAboutDlg() = default;

bool CAboutDlg::OnInitDialog()
{
    m_strVersion = GetModuleVersionText();
    m_strSettingsFile = SettingsFilePath();
    return CDialog::OnInitDialog();
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EMAIL, m_btnEmail);
    DDX_Control(pDX, IDC_HTML, m_btnHtml);
    DDX_Text(pDX, IDC_VERSION, m_strVersion);
    DDX_Text(pDX, IDC_SETTINGS_FILE, m_strSettingsFile);
}
