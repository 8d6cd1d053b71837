/*
 * Writes a row's status text into the input list and reports the change to the host; progress is
 * shown as a percentage text, with -1 shown as "N/A".
 */
#include "engine/ConversionHost.h"

#include "engine/CInputRows.h"
#include "platform/Numbers.h"

void CConversionHost::SetRowStatus(CInputRows* list, int row, const QString& status)
{
    // A missing list or an invalid row is ignored, and then no change is reported.
    if (list == nullptr || !list->IsValidRow(row)) {
        return;
    }
    list->Row(row).csStatus = status;
    RowStatusChanged(*list, row);
}

void CConversionHost::ShowProgress(CInputRows* list, int row, int percent)
{
    SetRowStatus(list, row, FormatProgressText(percent));
}

QString FormatProgressText(int percent)
{
    if (percent == -1) {
        return QStringLiteral("N/A");
    }
    return platform::PadLeft(platform::FormatInt(percent), 3) + QStringLiteral(" %");
}
