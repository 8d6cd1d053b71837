#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the output window benchmark: the flood converter (200000 lines) and the real ffmpeg with
# "-loglevel debug" on a short clip, each run several times with its output window open and with its output
# sent to /dev/null.
#
#   bench/output_window/run.sh [build folder] [lines] [rounds]
#
# Offscreen unless QT_QPA_PLATFORM is set; under a real X server: xvfb-run -a bench/output_window/run.sh
set -eu
cd "$(dirname "$0")/../.."
build=${1:-build}
cmake --build "$build" --target bench_output_window -j3 >/dev/null
exec "$build/bench/output_window/bench_output_window" "${2:-200000}" "${3:-5}"
