#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and runs the whole-program benchmark (bench/program/program_bench.py) on an X display and
# a session bus of its own: the real Kestrix on a folder of short files (100 WAVs of 20 s to Opus, 24 clips of
# 5 s at 1280x720 to H.264) against "xargs -P" with the same command lines.
#
#   bench/program/run.sh [build folder] [further options of program_bench.py, e.g. --rounds 3 --sets wav]
#
# Without DISPLAY it starts Xvfb on a free display number and ends it afterwards.
set -eu
cd "$(dirname "$0")/../.."
build=${1:-build}
[ $# -gt 0 ] && shift
cmake --build "$build" --target Kestrix -j3 >/dev/null
xvfb=
if [ -z "${DISPLAY:-}" ]; then
    n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null' EXIT INT TERM
    export DISPLAY=":$n"
    while [ ! -e "/tmp/.X11-unix/X$n" ]; do sleep 0.1; done
fi
dbus-run-session -- python3 bench/program/program_bench.py --program "$build/main/Kestrix" "$@"
