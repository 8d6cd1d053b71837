#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops the one-machine Slurm around the cluster tests. Where it cannot run at all (not root, or
# the packages are missing) this says so and succeeds: the tests then skip with the same reason. Where it
# can run, a failure to start is a test failure.
script="$(dirname "$0")/../../scripts/slurm-local.sh"
if [ "$(id -u)" -ne 0 ]; then
    echo "slurm-fixture: not root; the cluster tests will skip"
    exit 0
fi
for program in munged slurmctld slurmd srun; do
    if ! command -v "$program" >/dev/null; then
        echo "slurm-fixture: $program is missing (scripts/setup.sh installs it); the cluster tests will skip"
        exit 0
    fi
done
exec "$script" "$1"
