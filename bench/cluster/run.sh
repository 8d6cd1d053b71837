#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the cluster benchmark (as root, with the packages of scripts/setup.sh):
#   1. 200 tiny audio files in 8 slots on this machine and through the one-machine Slurm of
#      scripts/slurm-local.sh, in turn, for some rounds: the median wall-time ratio (Slurm / local) with min
#      and max, and Slurm's extra time per conversion;
#   2. the front end's threads, memory and CPU per running slot at 10, 100 and 500 slots (each slot runs a
#      stand-in converter that prints a progress line every half second), against the idle front end.
#
#   bench/cluster/run.sh [build folder] [files] [slots] [rounds]
#
# Defaults: build, 200, 8, 3. Starts the one-machine Slurm when it does not run, and stops it again then.
set -eu
cd "$(dirname "$0")/../.."
build=${1:-build}
cmake --build "$build" --target bench_cluster -j4 >/dev/null
started=""
if ! scripts/slurm-local.sh status; then
    scripts/slurm-local.sh start
    started=1
fi
status=0
QT_QPA_PLATFORM=offscreen SLURM_CONF="${KESTRIX_SLURM_DIR:-/run/kestrix-slurm}/slurm.conf" \
    "$build/bench/cluster/bench_cluster" "${2:-200}" "${3:-8}" "${4:-3}" || status=$?
if [ -n "$started" ]; then
    scripts/slurm-local.sh stop
fi
exit "$status"
