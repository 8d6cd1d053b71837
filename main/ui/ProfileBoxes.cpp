// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/ProfileBoxes.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "common/ui/SaveFileDialog.h"
#include "main/naming/FolderChain.h"
#include "main/profiles/BuiltinProfiles.h"
#include "main/profiles/HardwareEncoders.h"
#include "main/profiles/OfferedCodecs.h"
#include "main/profiles/ProfileFile.h"
#include "main/profiles/ProfileGroups.h"
#include "main/profiles/ProfileListing.h"
#include "main/profiles/ProfileSaveName.h"
#include "main/settings/AppSettings.h"
#include "main/settings/ProfileFolderPath.h"
#include "main/ui/CDlgCodecs.h"
#include "resources/MainIds.h"

#include <QComboBox>
#include <QFileInfo>

#include <utility>

namespace {

void ShowMessage(int nID)
{
    platform::ShowMessageBox(platform::LoadString(nID), platform::MsgButtons::Ok, platform::MsgIcon::Warning);
}

void DestroyPanelWindow(std::unique_ptr<CDlgCodecs>& panel)
{
    if (panel != nullptr) {
        panel->DestroyWindow();
        panel.reset();
    }
}

} // namespace

ProfileBoxes::ProfileBoxes(QComboBox* pGroupBox, QComboBox* pProfileBox, QWidget* pPanelParent, Hooks hooks)
    : m_pGroupBox(pGroupBox), m_pProfileBox(pProfileBox), m_pPanelParent(pPanelParent), m_hooks(std::move(hooks))
{}

ProfileBoxes::~ProfileBoxes()
{
    DestroyPanel();
}

void ProfileBoxes::DestroyPanel()
{
    DestroyPanelWindow(m_pPanel);
}

void ProfileBoxes::FillGroupBox()
{
    m_pGroupBox->clear();
    for (const PROFILE_GROUP& group : g_profileGroups) {
        m_pGroupBox->addItem(platform::LoadString(group.nDisplay), group.nGruppe);
    }
    m_pGroupBox->setCurrentIndex(0);
    const int stored = m_pGroupBox->findData(ReadSetting(settings::kProfileGroup));
    if (stored >= 0) {
        m_pGroupBox->setCurrentIndex(stored);
    }
}

void ProfileBoxes::FillProfileBox()
{
    if (!std::exchange(m_bStartRead, true)) {
        m_csStartProfile = ReadSetting(settings::kProfile);
    }
    // The box refers to the records; the listing brings the folder's records up to date first.
    m_pProfileBox->clear();
    const ProfileListing listing = FillProfileListing(m_files);
    for (const CODECS_DATEN* record : listing.entries) {
        m_pProfileBox->addItem(TextOf(record->szName), QVariant::fromValue(reinterpret_cast<quintptr>(record)));
    }
    m_pProfileBox->setCurrentIndex(listing.nSelected);
}

const CODECS_DATEN* ProfileBoxes::RecordAt(int index) const
{
    if (index < 0 || index >= m_pProfileBox->count()) {
        return nullptr;
    }
    return reinterpret_cast<const CODECS_DATEN*>(m_pProfileBox->itemData(index).value<quintptr>());
}

const CODECS_DATEN* ProfileBoxes::SelectedRecord() const
{
    return RecordAt(m_pProfileBox->currentIndex());
}

void ProfileBoxes::OnGroupChanged()
{
    const int index = m_pGroupBox->currentIndex();
    if (index < 0) {
        return;
    }
    WriteSetting(settings::kProfileGroup, m_pGroupBox->itemData(index).toInt());
    FillProfileBox();
}

void ProfileBoxes::OnProfileChanged()
{
    const CODECS_DATEN* record = SelectedRecord();
    if (record == nullptr) {
        return;
    }
    WriteSetting(settings::kProfile, TextOf(record->szName));
    ++m_nProfileChoices;

    std::unique_ptr<CDlgCodecs> panel;
    if (record->nDialog != 0) {
        const QRect placeholder = m_hooks.placeholderRect ? m_hooks.placeholderRect() : QRect();
        panel = CDlgCodecs::Create(*record, m_pPanelParent, placeholder);
    }
    if (m_hooks.renameModeChanged) {
        m_hooks.renameModeChanged((record->nFlags & kFlagRename) != 0);
    }
    DestroyPanelWindow(m_pPanel);
    m_pPanel = std::move(panel);

    if (m_pPanel != nullptr) {
        m_pPanel->UpdateCodecVisibility();
    }
    if (m_hooks.outputPathsChanged) {
        m_hooks.outputPathsChanged();
    }
}

void ProfileBoxes::OnHardwareEncodersKnown()
{
    // At start-up a card's profile could not be listed before its encoder was known, and the first entry
    // took its place in "Profile"; that profile is meant until the user chooses another.
    if (m_nProfileChoices <= 1) {
        for (const CODECS_DATEN& record : HardwareProfiles()) {
            if (BuiltinProfileOffered(record) &&
                m_csStartProfile.compare(TextOf(record.szName), Qt::CaseInsensitive) == 0) {
                WriteSetting(settings::kProfile, m_csStartProfile);
            }
        }
    }
    const CODECS_DATEN* shown = SelectedRecord();
    FillProfileBox();
    if (SelectedRecord() != shown) {
        OnProfileChanged();
    } else if (m_pPanel != nullptr) {
        m_pPanel->RefreshVideoCodecs();
    }
}

bool ProfileBoxes::IsBuiltinName(const QString& name) const
{
    for (int i = 0; i < m_pProfileBox->count(); ++i) {
        const CODECS_DATEN* record = RecordAt(i);
        if (record != nullptr && record->bIntern != 0 &&
            name.compare(TextOf(record->szName), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

void ProfileBoxes::SaveProfileAs()
{
    // The record describes the panel on the screen, whichever entry the box selects meanwhile.
    CODECS_DATEN record{};
    if (m_pPanel != nullptr) {
        if (!m_pPanel->ReadPanel(record)) {
            return;
        }
    } else if (const CODECS_DATEN* selected = SelectedRecord()) {
        record.nDialog = selected->nDialog;
    }

    // Without a stored folder the default one is made now, at the first profile saved into it.
    const QString folder = ProfileFolderPath();
    if (ReadSetting(settings::kProfileFolder).isEmpty()) {
        CreateFolderChain(folder);
    }
    if (!QFileInfo(folder).isDir()) {
        ShowMessage(IDS_NO_PROFILE_FOLDER);
        return;
    }

    ui::SaveFileRequest request;
    request.parent = m_pProfileBox->window();
    request.initialFolder = folder;
    // A name from a profile file may hold a folder separator, which would point the dialog elsewhere.
    request.proposedName = m_pProfileBox->currentText() + platform::LoadString(IDS_PROFILE_COPY_SUFFIX);
    request.proposedName.replace(u'/', u'_');
    request.defaultExtension = kProfileExtension.toString();
    request.filter = platform::LoadString(IDS_PROFILE_FILTER).arg(kProfileExtension);
    request.confirmOverwrite = true;
    const QString path = ui::GetSaveFileName(request);
    if (path.isEmpty()) {
        return;
    }

    const QString name = ProfileNameFromPath(path);
    const QString refusal = ProfileNameRefusal(name);
    if (!refusal.isEmpty()) {
        platform::ShowMessageBox(refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
        return;
    }
    SetText(record.szName, name);
    record.bIntern = 0;
    if (IsBuiltinName(name)) {
        ShowMessage(IDS_PROFILE_NAME_TAKEN);
        return;
    }

    WriteProfile(path, record);
    // The folder's time may not show a file replaced within its last step.
    m_files.Forget();
    WriteSetting(settings::kProfile, name);
    FillProfileBox();
}
