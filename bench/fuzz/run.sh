#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every libFuzzer target with clang (KESTRIX_FUZZ, its own build folder) and runs them all at once, each
# for the given time, starting from its seed corpus (tests/<folder>/corpus/<target>/). Prints per target the
# executions, the corpus size reached and the findings (crash, leak, timeout and out-of-memory inputs), which
# are kept in <build folder>/fuzz-work/<target>/ with the target's log.
#
#   bench/fuzz/run.sh [seconds per target] [build folder]
#
# Defaults: 60 seconds, build-fuzz. Exits 1 when any target found something.
set -eu
cd "$(dirname "$0")/../.."
seconds=${1:-60}
build=${2:-build-fuzz}

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DKESTRIX_FUZZ=ON >/dev/null
fi
if ! cmake --build "$build" --target fuzzers -j3 >"$build/fuzz-build.log" 2>&1; then
    cat "$build/fuzz-build.log"
    exit 2
fi

work="$build/fuzz-work"
targets=""
for program in "$build"/tests/*/*_fuzzer; do
    [ -x "$program" ] || continue
    name=$(basename "$program")
    targets="$targets $name"
    mkdir -p "$work/$name/corpus"
    for seeds in tests/*/corpus/"$name" tests/*/*/corpus/"$name"; do
        if [ -d "$seeds" ]; then
            cp -n "$seeds"/* "$work/$name/corpus/" 2>/dev/null || true
        fi
    done
    rm -f "$work/$name"/crash-* "$work/$name"/leak-* "$work/$name"/timeout-* "$work/$name"/oom-*
    "$program" "$work/$name/corpus" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/$name/" >"$work/$name/log.txt" 2>&1 &
done
wait

found=0
printf '%-28s %14s %8s %8s\n' target executions corpus findings
for name in $targets; do
    log="$work/$name/log.txt"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    corpus=$(find "$work/$name/corpus" -type f | wc -l)
    findings=$(find "$work/$name" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
        -o -name 'oom-*' \) | wc -l)
    if grep -q 'ERROR: libFuzzer\|ERROR: AddressSanitizer\|runtime error:' "$log"; then
        [ "$findings" -gt 0 ] || findings=1
    fi
    printf '%-28s %14s %8s %8s\n' "$name" "${runs:-?}" "$corpus" "$findings"
    if [ "$findings" -gt 0 ]; then
        found=1
        sed -n '/ERROR:\|runtime error:/,+12p' "$log" | head -n 20
    fi
done
exit $found
