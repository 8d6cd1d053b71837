// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

struct HostState;

// The texts and the sound that a batch shows at its end and while it runs.

// The overall progress in the status bar (string 225): percent done, then the remaining time as minutes and
// seconds, estimated from the time so far; whole-number arithmetic that truncates. Empty while nothing is done.
QString FormatOverallProgress(std::int64_t doneKB, std::int64_t totalKB, std::uint64_t elapsedMs);

// End sound: "WAVE" 141 after a batch with errors, else 140.
int EndSoundId(int errors);

// The closing statistic (string 222), with "Programm abgebrochen" (string 223) after a stop.
QString StatisticText(int finished, int errors, int aborted, bool stopped);

// Shows the statistic in a message box "Statistik" (string 224): error icon when there were errors, else
// information.
void ShowStatistic(const HostState& state);
