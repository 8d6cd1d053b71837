#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Slurm cluster of one machine, to try and to test Kestrix's cluster batches: munged, slurmctld and slurmd
# on this machine with a minimal configuration (no cgroups, no systemd; runs as root, also in a container).
#
#   scripts/slurm-local.sh start            starts what does not run yet and waits until the node is idle
#   scripts/slurm-local.sh stop             stops the three daemons and waits until none is left
#   scripts/slurm-local.sh status           exit 0 when all three run
#   scripts/slurm-local.sh restart-node [--hide DIR]
#                                           starts slurmd again; with --hide it runs in a mount namespace of
#                                           its own where an empty folder lies over DIR, so that the node
#                                           cannot see what this machine has there (for tests)
#
# Everything the daemons write lies in one folder, KESTRIX_SLURM_DIR (default /run/kestrix-slurm): the
# configuration slurm.conf, a munge key of its own, sockets, pid files, logs and Slurm's state. When
# /etc/slurm/slurm.conf does not exist, it becomes a link to that configuration, so that srun finds the
# cluster without SLURM_CONF; an existing configuration is left alone (then set SLURM_CONF). Nothing is
# installed here: scripts/setup.sh installs slurmctld, slurmd, slurm-client and munge.
set -euo pipefail

state="${KESTRIX_SLURM_DIR:-/run/kestrix-slurm}"
conf="$state/slurm.conf"
system_conf=/etc/slurm/slurm.conf
node="$(hostname -s)"

die() {
    echo "slurm-local: $*" >&2
    exit 1
}

need_root() {
    [ "$(id -u)" -eq 0 ] || die "must run as root (the daemons run as root and as the user munge)"
    for program in munged slurmctld slurmd srun sinfo scontrol; do
        command -v "$program" >/dev/null || die "$program is missing; scripts/setup.sh installs it"
    done
}

# The pid in a pid file when that process still runs.
running_pid() {
    local file="$1" pid
    [ -s "$file" ] || return 1
    pid="$(cat "$file")"
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 1
    echo "$pid"
}

write_config() {
    mkdir -p "$state/spool/ctld" "$state/spool/d" "$state/log"
    cat >"$conf" <<EOF
# Written by scripts/slurm-local.sh: a one-machine cluster without cgroups.
ClusterName=kestrix-local
SlurmctldHost=$node(127.0.0.1)
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$state/munge/munge.socket
CommunicationParameters=NoInAddrAny,NoCtldInAddrAny
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
MpiDefault=none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
ReturnToService=2
EnforcePartLimits=ALL
SchedulerType=sched/backfill
MaxJobCount=20000
MinJobAge=30
KillWait=5
SlurmctldPidFile=$state/slurmctld.pid
SlurmdPidFile=$state/slurmd.pid
SlurmctldLogFile=$state/log/slurmctld.log
SlurmdLogFile=$state/log/slurmd.log
StateSaveLocation=$state/spool/ctld
SlurmdSpoolDir=$state/spool/d
NodeName=$node NodeAddr=127.0.0.1 CPUs=$(nproc) State=UNKNOWN
PartitionName=local Nodes=$node Default=YES MaxTime=INFINITE State=UP OverSubscribe=NO
EOF
    if [ ! -e "$system_conf" ] && [ ! -L "$system_conf" ]; then
        mkdir -p "$(dirname "$system_conf")"
        ln -s "$conf" "$system_conf"
    elif [ "$(readlink "$system_conf" || true)" != "$conf" ]; then
        echo "slurm-local: $system_conf belongs to another cluster; use SLURM_CONF=$conf" >&2
    fi
}

start_munge() {
    local dir="$state/munge"
    if running_pid "$dir/munged.pid" >/dev/null; then
        return
    fi
    # munged insists on folders that only its user may write, and on a key that only it may read.
    mkdir -p "$dir"
    chown munge:munge "$dir"
    chmod 0711 "$dir"
    if [ ! -s "$dir/munge.key" ]; then
        head -c 1024 /dev/urandom >"$dir/munge.key"
    fi
    chown munge:munge "$dir/munge.key"
    chmod 0400 "$dir/munge.key"
    runuser -u munge -- munged --key-file="$dir/munge.key" --socket="$dir/munge.socket" \
        --pid-file="$dir/munged.pid" --log-file="$dir/munged.log" --seed-file="$dir/munged.seed"
}

start_slurmd() {
    local hide="${1:-}"
    if running_pid "$state/slurmd.pid" >/dev/null; then
        return
    fi
    if [ -n "$hide" ]; then
        unshare --mount --propagation private -- \
            sh -c 'mount -t tmpfs -o size=1m kestrix-hidden "$1" && exec slurmd -f "$2"' sh "$hide" "$conf"
    else
        slurmd -f "$conf"
    fi
}

wait_until_idle() {
    local tries
    for tries in $(seq 1 100); do
        if SLURM_CONF="$conf" sinfo --noheader --nodes="$node" --format=%t 2>/dev/null | grep -qE '^(idle|mix|alloc)'; then
            return
        fi
        # A node that came back from a stop may still be marked down for a moment.
        if [ "$tries" -eq 20 ]; then
            SLURM_CONF="$conf" scontrol update nodename="$node" state=resume 2>/dev/null || true
        fi
        sleep 0.2
    done
    die "the node did not become idle; see $state/log"
}

stop_one() {
    local file="$1" pid tries
    pid="$(running_pid "$file")" || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for tries in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
}

stop_all() {
    # Job steps still running end with the node's daemon.
    if running_pid "$state/slurmctld.pid" >/dev/null; then
        SLURM_CONF="$conf" scancel --full --quiet --user=root 2>/dev/null || true
    fi
    stop_one "$state/slurmd.pid"
    stop_one "$state/slurmctld.pid"
    stop_one "$state/munge/munged.pid"
    # A step daemon outlives its slurmd only for a moment; none may stay.
    wait_for_steps
}

# Step daemons that still run (zombies, which only wait for their parent to read their end, do not count).
running_steps() {
    ps -eo pid=,stat=,comm= | awk '$3 == "slurmstepd" && $2 !~ /^Z/ { print $1 }'
}

wait_for_steps() {
    local tries left
    for tries in $(seq 1 100); do
        left="$(running_steps)"
        [ -z "$left" ] && return 0
        sleep 0.1
    done
    echo "slurm-local: ending step daemons that did not stop: $left" >&2
    kill -KILL $left 2>/dev/null || true
}

case "${1:-}" in
start)
    need_root
    write_config
    start_munge
    if ! running_pid "$state/slurmctld.pid" >/dev/null; then
        slurmctld -f "$conf"
    fi
    start_slurmd
    wait_until_idle
    echo "slurm-local: running; SLURM_CONF=$conf"
    ;;
stop)
    need_root
    stop_all
    [ "$(readlink "$system_conf" 2>/dev/null || true)" = "$conf" ] && rm -f "$system_conf"
    echo "slurm-local: stopped"
    ;;
status)
    running_pid "$state/munge/munged.pid" >/dev/null && running_pid "$state/slurmctld.pid" >/dev/null &&
        running_pid "$state/slurmd.pid" >/dev/null
    ;;
restart-node)
    need_root
    hide=""
    if [ "${2:-}" = "--hide" ]; then
        [ -d "${3:-}" ] || die "--hide needs an existing folder"
        hide="$(realpath "$3")"
    fi
    stop_one "$state/slurmd.pid"
    start_slurmd "$hide"
    wait_until_idle
    ;;
*)
    echo "usage: $0 start|stop|status|restart-node [--hide DIR]" >&2
    exit 2
    ;;
esac
