#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the journal benchmark:
#
#   bench/journal/run.sh [build folder] [files] [slots] [rounds] [rows]
#
# - batch: files one-second WAVs (default 2000) converted in slots (default 10) through the window-less host,
#   with the journal and without it, in paired rounds (default 5) whose order alternates; prints the median
#   of the rounds' ratios with / without (the goal is at most 1.02);
# - restore: the main window's start (offscreen) with a kept list of rows rows (default 10000) beside its
#   start with an empty one, in the same kind of rounds; prints the median difference (the goal is at most
#   0.5 s).
set -eu
cd "$(dirname "$0")/../.."
build=${1:-build}
cmake --build "$build" --target bench_journal -j3 >/dev/null
"$build/bench/journal/bench_journal" batch "${2:-2000}" "${3:-10}" "${4:-5}"
exec "$build/bench/journal/bench_journal" restore "${5:-10000}" "${4:-5}"
