// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/BatchTexts.h"

#include "common/platform/MessageBox.h"
#include "common/platform/StringTable.h"
#include "main/engine/run/ConversionHost.h"
#include "main/engine/run/IntegerFormat.h"
#include "resources/MainSoundIds.h"
#include "resources/MainStringIds.h"

QString FormatOverallProgress(std::int64_t doneKB, std::int64_t totalKB, std::uint64_t elapsedMs)
{
    // With nothing done the estimate below would divide by zero; a total of zero or less gives no
    // text either.
    if (doneKB <= 0 || totalKB <= 0) {
        return QString();
    }
    // For example, 250 of 1000 KB after 60000 ms gives 25 percent, and 60000 * 750 / 250 = 180000
    // ms remaining, shown as 3 minutes and 0 seconds.
    const std::int64_t percent = doneKB * 100 / totalKB;
    // The product may pass 64 bits on a long batch of big files; the quotient always fits.
    const auto remainingMs = static_cast<std::int64_t>(static_cast<__int128>(elapsedMs) * (totalKB - doneKB) / doneKB);
    const std::int64_t seconds = remainingMs / 1000;
    // Minutes are whole; the seconds shown are what remains below the last full minute.
    const std::int64_t minutes = seconds / 60;
    return FormatIntegers(platform::LoadString(IDS_OVERALL_PROGRESS), {percent, minutes, seconds - minutes * 60});
}

int EndSoundId(int errors)
{
    return errors != 0 ? IDR_WAVE_ERRORS : IDR_WAVE_DONE;
}

QString StatisticText(int finished, int errors, int aborted, bool stopped)
{
    // The string takes the three counts in this order: finished, errors, aborted.
    QString text = FormatIntegers(platform::LoadString(IDS_STATISTIC), {finished, errors, aborted});
    if (stopped) {
        text += QStringLiteral("\n\n") + platform::LoadString(IDS_STATISTIC_STOPPED);
    }
    return text;
}

void ShowStatistic(const HostState& state)
{
    // While the host is ending, the statistic is skipped rather than shown.
    if (state.bEnding.load() != 0) {
        return;
    }
    // Errors are read once, so the text and the icon agree.
    const int errors = state.nErrors.load();
    platform::MessageBoxRequest box;
    box.text = StatisticText(state.nFinished.load(), errors, state.nAborted.load(), state.nStop.load() != 0);
    box.caption = platform::LoadString(IDS_STATISTIC_CAPTION);
    box.buttons = platform::MsgButtons::Ok;
    box.icon = errors != 0 ? platform::MsgIcon::Error : platform::MsgIcon::Information;
    box.defaultAnswer = platform::IDOK;
    platform::ShowMessageBox(box);
}
