#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the machine and makes the Debian packages with dpkg-buildpackage from debian/: the source package
# (.dsc, the upstream tarball and the debian/ tarball) and the binary package, with .buildinfo and .changes,
# in build/deb/; the binary package is copied to build/ (build/kestrix_<version>_<arch>.deb). Every file
# git tracks goes into the source package as it is in the working tree; the build happens in a copy, never in
# the checkout. lintian --pedantic then checks the .changes.
#
# Usage: scripts/package.sh [--nocheck] [--check]
#   --nocheck  no tests: only what the package needs is built (the same as DEB_BUILD_OPTIONS=nocheck)
#   --check    builds the package a second time in another folder, later, without the compiler cache, and
#              compares the two: passes when the .debs are byte for byte the same and lintian shows no tag
# The environment's DEB_BUILD_OPTIONS count (parallel=N, default the number of processors); with ccache
# installed the compiles go through it (CCACHE_DIR, CCACHE_BASEDIR as set), but for the second build of
# --check.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
nocheck=0
for argument in "$@"; do
    case $argument in
        --check) check=1 ;;
        --nocheck) nocheck=1 ;;
        *) echo "usage: $0 [--nocheck] [--check]" >&2; exit 2 ;;
    esac
done

scripts/setup.sh
options=${DEB_BUILD_OPTIONS:-}
if [ "$nocheck" = 1 ]; then
    options="$options nocheck"
fi
if [[ " $options " != *" parallel="* ]]; then
    options="$options parallel=$(nproc)"
fi
export DEB_BUILD_OPTIONS="${options# }"
profiles=()
if [[ " $DEB_BUILD_OPTIONS " == *" nocheck "* ]]; then
    profiles=(-Pnocheck)
fi

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)

build_in() { packaging/build-deb.sh "$1" -us -uc "${profiles[@]}"; }

start=$(date +%s)
build_in build/deb
echo "Built in $(($(date +%s) - start)) s"
changes=build/deb/kestrix_${version}_${arch}.changes
deb=build/deb/kestrix_${version}_${arch}.deb
cp "$deb" build/
ls -l build/deb/*.deb build/deb/*.dsc build/deb/*.tar.xz

echo "lintian --pedantic $changes:"
# lintian warns when it runs as root (as the setup here does); that is no tag of the package.
lintian_out=$(lintian --pedantic --info "$changes" 2>&1 | grep -v "^running with root privileges" || true)
echo "${lintian_out:-(no tag)}"

if [ "$check" = 1 ]; then
    # Another folder (another path in every compiler call), a later time, every file compiled anew.
    sleep 2
    start=$(date +%s)
    CCACHE_DISABLE=1 build_in build/deb-again/elsewhere
    echo "Built again in $(($(date +%s) - start)) s"
    status=0
    shopt -s nullglob # Debian 12 names its debug packages -dbgsym .deb; other releases make .ddeb files
    for first in build/deb/*.deb build/deb/*.ddeb; do
        second=build/deb-again/elsewhere/$(basename "$first")
        sha256sum "$first" "$second"
        cmp "$first" "$second" || status=1
    done
    if [ -n "$lintian_out" ]; then
        echo "FAILED: lintian shows tags"
        status=1
    fi
    if [ "$status" = 0 ]; then
        echo "PASSED: both builds gave the same packages"
    else
        echo "FAILED: the two builds differ"
    fi
    exit "$status"
fi
