// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CPageAusfuehrung.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "common/ui/CDataExchange.h"
#include "common/ui/UpDownCtrl.h"
#include "main/cluster/ExecutionSettings.h"
#include "resources/MainIds.h"

#include <QLineEdit>

namespace {

// The controls that only matter for the cluster: EnableClusterFields switches each on or off with
// the radio buttons, the spin controls included, so that no up-down arrow can change a disabled
// edit.
constexpr int kClusterFields[] = {IDC_PARTITION,         IDC_SRUN_OPTIONS,     IDC_CPUS_PER_RUN,
                                  IDC_CPUS_PER_RUN_SPIN, IDC_CLUSTER_PARALLEL, IDC_CLUSTER_PARALLEL_SPIN};

} // namespace

// Typing in an edit only marks the page changed; the radio buttons also switch the cluster fields
// on or off (OnModeChanged).
CPageAusfuehrung::CPageAusfuehrung() : CPropertyPage(IDD_AUSFUEHRUNG)
{
    for (const int nID : {IDC_PARTITION, IDC_SRUN_OPTIONS, IDC_CPUS_PER_RUN, IDC_CLUSTER_PARALLEL}) {
        MapNotify(nID, EN_CHANGE, [this] { OnChange(); });
    }
    for (const int nID : {IDC_RUN_LOCAL, IDC_RUN_CLUSTER}) {
        MapCommand(nID, [this] { OnModeChanged(); });
    }
}

CPageAusfuehrung::~CPageAusfuehrung() = default;

void CPageAusfuehrung::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    if (pDX->IsSaving()) {
        // Any result other than the cluster button, including none checked, is stored as 0, which
        // means local.
        m_bInCluster = GetCheckedRadioButton(IDC_RUN_LOCAL, IDC_RUN_CLUSTER) == IDC_RUN_CLUSTER ? 1 : 0;
    } else {
        // Any nonzero value checks the cluster button.
        CheckRadioButton(IDC_RUN_LOCAL, IDC_RUN_CLUSTER, m_bInCluster != 0 ? IDC_RUN_CLUSTER : IDC_RUN_LOCAL);
    }
    DDX_Text(pDX, IDC_PARTITION, m_csPartition);
    DDX_Text(pDX, IDC_SRUN_OPTIONS, m_csSrunOptions);
    DDX_Text(pDX, IDC_CPUS_PER_RUN, m_nCpusPerRun);
    // The same ranges as the spin controls in OnInitDialog. A value outside them makes
    // UpdateData(true) fail, so that Save writes nothing and the page stays marked changed.
    DDV_MinMaxUInt(pDX, m_nCpusPerRun, 1, kMaxCpusPerRun);
    DDX_Text(pDX, IDC_CLUSTER_PARALLEL, m_nClusterParallel);
    DDV_MinMaxUInt(pDX, m_nClusterParallel, 1, kMaxClusterSlots);
}

bool CPageAusfuehrung::OnInitDialog()
{
    // The base call comes first, so the controls exist when GetDlgItem looks for the spins.
    CPropertyPage::OnInitDialog();
    if (auto* spin = qobject_cast<UpDownCtrl*>(GetDlgItem(IDC_CPUS_PER_RUN_SPIN))) {
        spin->SetRange(1, kMaxCpusPerRun);
    }
    if (auto* spin = qobject_cast<UpDownCtrl*>(GetDlgItem(IDC_CLUSTER_PARALLEL_SPIN))) {
        spin->SetRange(1, kMaxClusterSlots);
    }

    // Each opening replaces the members' defaults with the stored values, so the page never shows
    // what an earlier, cancelled opening left behind.
    const ExecutionSettings stored = ReadExecutionSettings();
    m_bInCluster = stored.bInCluster ? 1 : 0;
    m_csPartition = stored.csPartition;
    m_csSrunOptions = stored.csSrunOptions;
    m_nCpusPerRun = static_cast<unsigned>(stored.nCpusPerRun);
    m_nClusterParallel = static_cast<unsigned>(stored.nClusterParallel);
    // The fields are filled before EnableClusterFields, which reads the checked button from the
    // control, not from m_bInCluster.
    UpdateData(false);
    EnableClusterFields();

    // Showing the values changed the fields; that is no change by the user.
    SetModified(false);
    return true;
}

void CPageAusfuehrung::OnChange()
{
    SetModified(true);
}

void CPageAusfuehrung::OnModeChanged()
{
    // The fields follow the new mode first; then the page counts as changed.
    EnableClusterFields();
    OnChange();
}

void CPageAusfuehrung::EnableClusterFields()
{
    // This reads the control rather than the member, so it follows a click that UpdateData has not
    // yet taken over.
    const bool inCluster = IsDlgButtonChecked(IDC_RUN_CLUSTER) != 0;
    for (const int nID : kClusterFields) {
        // An id with no control on the page is skipped.
        if (QWidget* field = GetDlgItem(nID)) {
            field->setEnabled(inCluster);
        }
    }
}

bool CPageAusfuehrung::OnApply()
{
    // An unchanged page writes nothing, but the base still gets its Apply.
    if (IsModified()) {
        Save();
    }
    return CPropertyPage::OnApply();
}

void CPageAusfuehrung::Save()
{
    // If a check fails, nothing is written and the modified mark stays, so Cancel still asks and a
    // later Apply tries again.
    if (!UpdateData(true)) {
        return;
    }
    ExecutionSettings settings;
    settings.bInCluster = m_bInCluster != 0;
    // Only the partition is trimmed; the srun options are written exactly as typed.
    settings.csPartition = m_csPartition.trimmed();
    settings.csSrunOptions = m_csSrunOptions;
    settings.nCpusPerRun = static_cast<int>(m_nCpusPerRun);
    settings.nClusterParallel = static_cast<int>(m_nClusterParallel);
    WriteExecutionSettings(settings);
    SetModified(false);
}

bool CPageAusfuehrung::OnQueryCancel()
{
    // With nothing changed, Cancel closes at once; otherwise only Yes discards the changes.
    if (!IsModified()) {
        return true;
    }
    return platform::ShowMessageBox(platform::LoadString(IDS_DISCARD_CHANGES), platform::MsgButtons::YesNo,
                                    platform::MsgIcon::Question) == platform::IDYES;
}
