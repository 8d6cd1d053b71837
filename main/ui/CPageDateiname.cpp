// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CPageDateiname.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "common/ui/CDataExchange.h"
#include "main/naming/DateFormats.h"
#include "main/naming/ExistingOutputChoice.h"
#include "main/naming/LocalTime.h"
#include "main/naming/NamingPageRules.h"
#include "main/naming/NamingSettings.h"
#include "main/settings/AppSettings.h"
#include "resources/MainIds.h"
#include "resources/MainStringIds.h"

#include <QAbstractButton>
#include <QComboBox>

// The page stores the id of the checked radio button as the naming mode.
static_assert(IDC_NAME_ORIGINAL == kModeOriginalName && IDC_NAME_DATE == kModeDateName &&
              IDC_NAME_SIZE == kModeSizeName);

CPageDateiname::CPageDateiname() : CPropertyPage(IDD_DATEINAME), m_now(CurrentLocalDateTime)
{
    // The buttons are wired to their state in OnInitDialog (see ConnectButtons).
    for (const int nID : {IDC_OUTPUT_FOLDER, IDC_POST_STRING, IDC_FIXED_NAME}) {
        MapNotify(nID, EN_CHANGE, [this] { OnValueChanged(); });
    }
    MapNotify(IDC_DATE_FORMAT, CBN_SELCHANGE, [this] { OnValueChanged(); });
    MapNotify(IDC_EXISTING_OUTPUTS, CBN_SELCHANGE, [this] { SetModified(true); });
}

// The browse edit is a member: it leaves the window before the page's own clean-up.
CPageDateiname::~CPageDateiname() = default;

void CPageDateiname::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OUTPUT_FOLDER, m_editOutPath);
    DDX_Text(pDX, IDC_OUTPUT_FOLDER, m_csOutPath);
    DDX_CBIndex(pDX, IDC_DATE_FORMAT, m_nDateFormat);
    DDX_Check(pDX, IDC_APPEND_ORIGINAL, m_bAppendOriginal);
    DDX_Text(pDX, IDC_POST_STRING, m_csPostString);
    DDX_Text(pDX, IDC_FIXED_NAME, m_csFixedName);
    DDX_Check(pDX, IDC_USE_ORIGINAL, m_bUseOriginal);
    DDX_Check(pDX, IDC_CHANGE_FILE_DATE, m_bChangeFileDate);
    DDX_CBIndex(pDX, IDC_EXISTING_OUTPUTS, m_nExistingOutputs);
    DDX_Text(pDX, IDC_EXAMPLE_INPUT, m_csExampleInput);
    DDX_Text(pDX, IDC_EXAMPLE_OUTPUT, m_csExampleOutput);
    // The mode is the id of the checked radio button; with none checked the stored value stays.
    if (pDX->IsSaving()) {
        if (const int nChecked = GetCheckedRadioButton(IDC_NAME_ORIGINAL, IDC_NAME_SIZE); nChecked != 0) {
            m_nMode = nChecked;
        }
    } else {
        CheckRadioButton(IDC_NAME_ORIGINAL, IDC_NAME_SIZE, m_nMode);
    }
}

bool CPageDateiname::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    EnableToolTips();
    m_editOutPath.EnableFolderBrowseButton();
    if (auto* list = qobject_cast<QComboBox*>(GetDlgItem(IDC_DATE_FORMAT))) {
        list->clear();
        list->addItems(DateFormatChoices(m_now()));
    }
    if (auto* list = qobject_cast<QComboBox*>(GetDlgItem(IDC_EXISTING_OUTPUTS))) {
        // In the order of the stored values (ExistingOutputChoice).
        list->clear();
        for (const int nText : {IDS_EXISTING_CHOICE_ASK, IDS_EXISTING_CHOICE_OVERWRITE, IDS_EXISTING_CHOICE_NUMBER,
                                IDS_EXISTING_CHOICE_SKIP}) {
            list->addItem(platform::LoadString(nText));
        }
    }

    const NamingSettings stored = ReadNamingSettings();
    m_csOutPath = stored.csOutPath;
    m_nMode = stored.rule.nMode;
    m_nDateFormat = DateFormatIndex(stored.rule.csDateFormat);
    m_bAppendOriginal = stored.rule.bAppendOriginal ? 1 : 0;
    m_csPostString = stored.rule.csPostString;
    m_csFixedName = stored.rule.csFixedName;
    m_bUseOriginal = stored.rule.bUseOriginal ? 1 : 0;
    m_bChangeFileDate = stored.bChangeFileDate ? 1 : 0;
    m_nExistingOutputs = static_cast<int>(ReadExistingOutputChoice());
    m_csExampleInput = ExampleInputPath();
    m_csExampleOutput.clear();
    UpdateData(false);
    ConnectButtons();

    ApplyEnableRule();
    UpdateExample();
    // Showing the values changed the fields; that is no change by the user.
    SetModified(false);
    return true;
}

void CPageDateiname::ConnectButtons()
{
    // By their state, not by clicks: a screen reader's "toggle" changes a button without a click, and the
    // rule, the example and the page's changed mark must follow it as well.
    const auto onToggled = [this](int nID, auto handler) {
        if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(nID))) {
            connect(button, &QAbstractButton::toggled, this, handler);
        }
    };
    for (const int nID : {IDC_NAME_ORIGINAL, IDC_NAME_DATE, IDC_NAME_SIZE}) {
        // The button that is checked reports; the one that loses its mark says nothing new.
        onToggled(nID, [this](bool bChecked) {
            if (bChecked) {
                OnModeClicked();
            }
        });
    }
    onToggled(IDC_APPEND_ORIGINAL, [this] { OnValueChanged(); });
    onToggled(IDC_USE_ORIGINAL, [this] {
        OnValueChanged();
        ApplyEnableRule();
    });
    onToggled(IDC_CHANGE_FILE_DATE, [this] { SetModified(true); });
}

void CPageDateiname::OnModeClicked()
{
    SetModified(true);
    ApplyEnableRule();
    UpdateExample();
}

void CPageDateiname::OnValueChanged()
{
    SetModified(true);
    UpdateExample();
}

void CPageDateiname::ApplyEnableRule()
{
    const int nChecked = GetCheckedRadioButton(IDC_NAME_ORIGINAL, IDC_NAME_SIZE);
    const NamingPageEnables enables =
        NamingPageEnableRule(nChecked != 0 ? nChecked : m_nMode, IsDlgButtonChecked(IDC_USE_ORIGINAL) != 0);
    EnableDlgItem(IDC_DATE_FORMAT, enables.bDateList);
    EnableDlgItem(IDC_APPEND_ORIGINAL, enables.bAppendOriginal);
    EnableDlgItem(IDC_POST_STRING, enables.bPostString);
    EnableDlgItem(IDC_FIXED_NAME, enables.bFixedName);
    EnableDlgItem(IDC_USE_ORIGINAL, enables.bUseOriginal);
}

void CPageDateiname::UpdateExample()
{
    // Straight from the controls: no value on this page is checked, so this never fails.
    NameRule rule;
    const int nChecked = GetCheckedRadioButton(IDC_NAME_ORIGINAL, IDC_NAME_SIZE);
    rule.nMode = nChecked != 0 ? nChecked : m_nMode;
    const int nFormat = GetCurSel(IDC_DATE_FORMAT);
    rule.csDateFormat = nFormat >= 0 && nFormat < static_cast<int>(kDateFormats.size())
                            ? QString::fromUtf16(kDateFormats[static_cast<std::size_t>(nFormat)])
                            : QString();
    rule.bAppendOriginal = IsDlgButtonChecked(IDC_APPEND_ORIGINAL) != 0;
    rule.csPostString = GetDlgItemText(IDC_POST_STRING);
    rule.csFixedName = GetDlgItemText(IDC_FIXED_NAME);
    rule.bUseOriginal = IsDlgButtonChecked(IDC_USE_ORIGINAL) != 0;
    m_csExampleOutput = NamingExample(GetDlgItemText(IDC_OUTPUT_FOLDER), rule, m_now());
    SetDlgItemText(IDC_EXAMPLE_OUTPUT, m_csExampleOutput);
}

bool CPageDateiname::OnApply()
{
    if (IsModified() && UpdateData(true)) {
        NamingSettings values;
        values.csOutPath = m_csOutPath;
        values.rule.nMode = m_nMode;
        const bool withFormat = m_nDateFormat >= 0 && m_nDateFormat < static_cast<int>(kDateFormats.size());
        if (withFormat) {
            values.rule.csDateFormat = QString::fromUtf16(kDateFormats[static_cast<std::size_t>(m_nDateFormat)]);
        }
        values.rule.bAppendOriginal = m_bAppendOriginal != 0;
        values.rule.csPostString = m_csPostString;
        values.rule.csFixedName = m_csFixedName;
        values.rule.bUseOriginal = m_bUseOriginal != 0;
        values.bChangeFileDate = m_bChangeFileDate != 0;
        WriteNamingSettings(values, withFormat);
        // Written only when it changed, so that a file without the key keeps asking by default.
        if (m_nExistingOutputs >= static_cast<int>(ExistingOutputChoice::Ask) &&
            m_nExistingOutputs <= static_cast<int>(ExistingOutputChoice::Skip) &&
            m_nExistingOutputs != ReadSetting(settings::kExistingOutputs)) {
            WriteSetting(settings::kExistingOutputs, m_nExistingOutputs);
        }
        SetModified(false);
        Q_EMIT NamesApplied();
    }
    return CPropertyPage::OnApply();
}

bool CPageDateiname::OnQueryCancel()
{
    if (!IsModified()) {
        return true;
    }
    return platform::ShowMessageBox(platform::LoadString(IDS_DISCARD_CHANGES), platform::MsgButtons::YesNo,
                                    platform::MsgIcon::Question) == platform::IDYES;
}
