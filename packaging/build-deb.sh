#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs dpkg-buildpackage on the source package as a distribution would get it: the upstream tarball
# (packaging/make-orig-tarball.sh) unpacked in FOLDER/kestrix-<version>/ with the tracked files of debian/
# added; the packages land in FOLDER. The checkout itself stays untouched. With ccache installed the compiles
# go through it (CCACHE_DIR, CCACHE_BASEDIR as set; CCACHE_DISABLE=1: not).
# Usage: packaging/build-deb.sh FOLDER [dpkg-buildpackage options, default -us -uc]
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
shift
[ "$#" -gt 0 ] || set -- -us -uc
upstream=$(dpkg-parsechangelog -S Version)
upstream=${upstream%-*}
rm -rf "$folder"
mkdir -p "$folder"
packaging/make-orig-tarball.sh "$folder" >/dev/null
tar -xJf "$folder/kestrix_$upstream.orig.tar.xz" -C "$folder"
git ls-files -z -- debian | xargs -0 cp --parents -p -t "$folder/kestrix-$upstream"
if [ -d /usr/lib/ccache ]; then
    export PATH=/usr/lib/ccache:$PATH
fi
cd "$folder/kestrix-$upstream"
exec dpkg-buildpackage "$@"
