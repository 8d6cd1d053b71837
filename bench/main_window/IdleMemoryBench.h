// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The memory a shown window holds while it waits for the user: each program is started, its window painted,
// and once its resident memory has settled it is read from /proc (VmRSS of status; Pss and the private pages
// of smaps_rollup), then the program is ended. Per round: the bare Qt window (self's folder holds
// bench_bare_window), the same with one label, the same bare window in this program (so with every library the
// main program links), the main window as this benchmark starts it (self with "child-main idle") and the installed
// program (kestrixProgram, with a fresh settings folder and a converter on PATH; left out when the file does not
// exist), in an order that alternates between rounds. Prints the medians and the median, smallest and largest of the
// per-round ratios to the bare window with one label. Returns the exit code.
int IdleMemoryBench(const QString& self, const QString& kestrixProgram, int rounds);
