#include "main/engine/run/ConversionHost.h"

#include "common/platform/Numbers.h"
#include "main/input/InputRows.h"

void ConversionHost::SetRowStatus(InputRows* list, int row, const QString& status)
{
    if (list == nullptr || !list->IsValidRow(row)) {
        return;
    }
    list->Row(row).csStatus = status;
    RowStatusChanged(*list, row);
}

void ConversionHost::ShowProgress(InputRows* list, int row, int percent)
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
