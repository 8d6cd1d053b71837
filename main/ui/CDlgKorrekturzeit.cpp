// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/CDlgKorrekturzeit.h"

#include "common/platform/Numbers.h"
#include "common/platform/StringTable.h"
#include "common/ui/CDataExchange.h"
#include "common/ui/ReadableColour.h"
#include "main/naming/DateCorrection.h"
#include "resources/MainIds.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QLabel>
#include <QSignalBlocker>

namespace {

// Null when the template has no such control or it is not a date-time editor; every caller checks
// for that.
QDateTimeEdit* Picker(const CDialog* pDlg, int nID)
{
    return qobject_cast<QDateTimeEdit*>(pDlg->GetDlgItem(nID));
}

} // namespace

CDlgKorrekturzeit::CDlgKorrekturzeit(QWidget* pParentWnd) : CDialog(IDD_KORREKTURZEIT, pParentWnd)
{
    // Each of the four pickers recomputes the result when the user changes it, so the field always
    // follows the latest pickers.
    for (const int nID : {IDC_FILE_DATE, IDC_FILE_TIME, IDC_REFERENCE_DATE, IDC_REFERENCE_TIME}) {
        MapNotify(nID, DTN_DATETIMECHANGE, [this] { Recalculate(); });
    }
}

CDlgKorrekturzeit::~CDlgKorrekturzeit() = default;

void CDlgKorrekturzeit::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The result field is bound to m_nResult, so a number the user typed replaces the computed one
    // when the dialog's data is read.
    DDX_Text(pDX, IDC_CORRECTION_RESULT, m_nResult);
}

bool CDlgKorrekturzeit::OnInitDialog()
{
    if (auto* hint = qobject_cast<QLabel*>(GetDlgItem(IDC_CORRECTION_HINT))) {
        QFont bold = font();
        bold.setBold(true);
        bold.setPixelSize(14);
        hint->setFont(bold);
        ui::SetReadableTextColour(hint, QColor(10, 10, 250));
        hint->setAutoFillBackground(false);
        hint->setText(platform::LoadString(IDS_CORRECTION_HINT) + platform::LoadString(IDS_CORRECTION_HINT_2));
    }
    // All four from one reading of the clock, so that the first result is 0.
    const QDateTime now = QDateTime::currentDateTime();
    for (const int nID : {IDC_FILE_DATE, IDC_FILE_TIME, IDC_REFERENCE_DATE, IDC_REFERENCE_TIME}) {
        if (QDateTimeEdit* picker = Picker(this, nID)) {
            // Without the blocker each setDateTime would run Recalculate while the other pickers
            // still hold their old moments.
            const QSignalBlocker blocker(picker);
            picker->setDateTime(now);
        }
    }
    CDialog::OnInitDialog();
    // One computation after all four are set: equal moments give 0.
    Recalculate();
    return true;
}

void CDlgKorrekturzeit::Recalculate()
{
    // Reset first, so that a missing picker shows 0 rather than a stale result.
    m_nResult = 0;
    const QDateTimeEdit* fileDate = Picker(this, IDC_FILE_DATE);
    const QDateTimeEdit* fileTime = Picker(this, IDC_FILE_TIME);
    const QDateTimeEdit* referenceDate = Picker(this, IDC_REFERENCE_DATE);
    const QDateTimeEdit* referenceTime = Picker(this, IDC_REFERENCE_TIME);
    bool bClamped = false;
    if (fileDate != nullptr && fileTime != nullptr && referenceDate != nullptr && referenceTime != nullptr) {
        const CorrectionResult result =
            ComputeCorrection(fileDate->date(), fileTime->time(), referenceDate->date(), referenceTime->time());
        m_nResult = result.nSeconds;
        bClamped = result.bClamped;
    }
    // Rewrites the field on every picker change, overwriting whatever the user typed there before.
    SetDlgItemText(IDC_CORRECTION_RESULT, platform::FormatInt(m_nResult));
    // A result at its limit is not the difference: say so rather than let the number pass for it.
    ShowDlgItem(IDC_CORRECTION_LIMITED, bClamped);
}
