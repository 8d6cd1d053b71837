// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/ConversionHost.h"

#include "common/platform/Numbers.h"
#include "main/input/InputRows.h"

void ConversionHost::SetRowStatus(InputRows* list, int row, const QString& status)
{
    // A null list or an invalid row returns before anything is touched, which lets every caller
    // pass a run without list.
    if (list == nullptr || !list->IsValidRow(row)) {
        return;
    }
    list->Row(row).csStatus = status;
    RowStatusChanged(*list, row);
}

void ConversionHost::ResetForBatch(InputRows& list, const std::vector<int>& batchRows)
{
    m_state.ResetBatchCounters();
    // Each of the batch's rows gets an empty status, so no text from an earlier batch stays in it.
    for (const int row : batchRows) {
        SetRowStatus(&list, row, QString());
    }
}

void ConversionHost::ShowProgress(InputRows* list, int row, int percent)
{
    if (list != nullptr && list->IsValidRow(row)) {
        RowProgress(row, percent);
    }
    // SetRowStatus checks the row again, so an invalid row changes nothing here either.
    SetRowStatus(list, row, FormatProgressText(percent));
}

QString FormatProgressText(int percent)
{
    // -1 gives "N/A"; any other value is padded to three places, so 7 gives "  7 %" and 100 gives
    // "100 %".
    if (percent == -1) {
        return QStringLiteral("N/A");
    }
    return platform::PadLeft(platform::FormatInt(percent), 3) + QStringLiteral(" %");
}
