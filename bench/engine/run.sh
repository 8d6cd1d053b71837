#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the engine benchmark: 200 tiny inputs converted in 4 slots by the batch engine (through the
# window-less host), and the same 200 command lines run by "xargs -P 4"; prints the wall-time ratio and the
# front end's own CPU time as a share of the converters'.
#
#   bench/engine/run.sh [build folder] [files] [slots] [rounds]
#
# Defaults: build, 200, 4, 5. Each round runs the engine and then xargs; the medians are compared.
set -eu
cd "$(dirname "$0")/../.."
build=${1:-build}
cmake --build "$build" --target bench_engine -j4 >/dev/null
exec "$build/bench/engine/bench_engine" "${2:-200}" "${3:-4}" "${4:-5}"
