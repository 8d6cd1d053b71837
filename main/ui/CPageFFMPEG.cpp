// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CPageFFMPEG.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "common/ui/CDataExchange.h"
#include "common/ui/UpDownCtrl.h"
#include "main/naming/FolderChain.h"
#include "main/settings/AppSettings.h"
#include "main/settings/ProfileFolderPath.h"
#include "resources/MainIds.h"

#include <QFileInfo>

CPageFFMPEG::CPageFFMPEG() : CPropertyPage(IDD_FFMPEG)
{
    for (const int nID : {IDC_FFMPEG_PATH, IDC_PARALLEL, IDC_PROFILE_PATH, IDC_THREAD_COUNT}) {
        MapNotify(nID, EN_CHANGE, [this] { OnChange(); });
    }
    MapCommand(IDC_WITH_SOUND, [this] { OnChange(); });
    MapCommand(IDC_VERSION_QUERY, [this] { OnVersion(); });
}

// The browse edits are members: they leave the window before the page's own clean-up.
CPageFFMPEG::~CPageFFMPEG() = default;

void CPageFFMPEG::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FFMPEG_PATH, m_editConverterPath);
    DDX_Control(pDX, IDC_PROFILE_PATH, m_editProfileFolder);
    // The order decides which field a failed check reports first.
    DDX_Text(pDX, IDC_PARALLEL, m_nParallel);
    DDV_MinMaxUInt(pDX, m_nParallel, 1, 10);
    DDX_Text(pDX, IDC_FFMPEG_PATH, m_csConverterPath);
    DDX_Text(pDX, IDC_PROFILE_PATH, m_csProfileFolder);
    DDX_Text(pDX, IDC_THREAD_COUNT, m_nThreads);
    DDV_MinMaxUInt(pDX, m_nThreads, 0, 10);
    DDX_Check(pDX, IDC_WITH_SOUND, m_bWithSound);
}

bool CPageFFMPEG::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_editConverterPath.EnableProgramBrowseButton();
    m_editProfileFolder.EnableFolderBrowseButton();
    // An empty field stands for the default folder: show which one.
    m_editProfileFolder.setPlaceholderText(DefaultProfileFolder());
    if (auto* spin = qobject_cast<UpDownCtrl*>(GetDlgItem(IDC_PARALLEL_SPIN))) {
        spin->SetRange(1, 10);
    }
    if (auto* spin = qobject_cast<UpDownCtrl*>(GetDlgItem(IDC_THREAD_COUNT_SPIN))) {
        spin->SetRange(0, 10);
    }

    m_csConverterPath = ReadSetting(settings::kConverterPath);
    m_nParallel = static_cast<unsigned>(ReadSetting(settings::kParallel));
    m_nThreads = static_cast<unsigned>(ReadSetting(settings::kThreads));
    m_csProfileFolder = ReadSetting(settings::kProfileFolder);
    m_bWithSound = ReadSetting(settings::kWithSound);
    UpdateData(false);

    // Showing the values changed the fields; that is no change by the user.
    SetModified(false);
    return true;
}

void CPageFFMPEG::OnChange()
{
    SetModified(true);
}

bool CPageFFMPEG::OnApply()
{
    if (IsModified()) {
        Save();
    }
    return CPropertyPage::OnApply();
}

void CPageFFMPEG::Save()
{
    if (!UpdateData(true)) {
        return;
    }
    WriteSetting(settings::kConverterPath, m_csConverterPath);
    WriteSetting(settings::kParallel, static_cast<int>(m_nParallel));
    WriteSetting(settings::kThreads, static_cast<int>(m_nThreads));
    WriteSetting(settings::kProfileFolder, m_csProfileFolder);
    WriteSetting(settings::kWithSound, m_bWithSound);

    // An empty field means the default folder, which is made when the first profile is saved.
    if (!m_csProfileFolder.isEmpty() && !QFileInfo::exists(m_csProfileFolder)) {
        if (platform::ShowMessageBox(platform::LoadString(IDS_CREATE_PROFILE_FOLDER), platform::MsgButtons::YesNo,
                                     platform::MsgIcon::Question) == platform::IDYES) {
            // A folder that cannot be made shows when profiles are saved into it.
            CreateFolderChain(m_csProfileFolder);
        }
    }
    SetModified(false);
}

bool CPageFFMPEG::OnQueryCancel()
{
    if (!IsModified()) {
        return true;
    }
    return platform::ShowMessageBox(platform::LoadString(IDS_DISCARD_CHANGES), platform::MsgButtons::YesNo,
                                    platform::MsgIcon::Question) == platform::IDYES;
}

void CPageFFMPEG::OnVersion()
{
    if (!UpdateData(true)) {
        return;
    }
    // A folder or a file that may not be run would only fail to start: it counts as missing.
    if (!IsRunnableProgram(m_csConverterPath)) {
        platform::ShowMessageBox(
            platform::LoadString(IDS_FILE_MISSING).replace(QLatin1String("%s"), m_csConverterPath));
        return;
    }
    if (m_startVersionRun) {
        m_startVersionRun(m_csConverterPath);
    }
}
