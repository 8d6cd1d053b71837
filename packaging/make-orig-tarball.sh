#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the upstream tarball of the Debian source package, OUTDIR/kestrix_<version>.orig.tar.xz: every file
# that git tracks in the working tree (as it is, uncommitted changes included), without debian/, below the
# folder kestrix-<version>/. The same files give the same bytes: names sorted, owner root, every time the
# changelog's date (SOURCE_DATE_EPOCH). Prints the tarball's path.
# Usage: packaging/make-orig-tarball.sh [OUTDIR]   (default: the folder above the checkout, where
#        dpkg-buildpackage looks for it)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath "${1:-..}")
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
epoch=$(dpkg-parsechangelog -S Timestamp)
tarball="$out/kestrix_$upstream.orig.tar.xz"
# The tracked files but those deleted and not yet committed, in the working tree's state.
git ls-files -z --deleted | LC_ALL=C sort -z >"$tarball.deleted"
git ls-files -z --cached -- . ':!:debian' | LC_ALL=C sort -z | LC_ALL=C comm -z -23 - "$tarball.deleted" |
    tar --create --null --no-recursion --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
        --mode=u+rw,go-w,a+rX --format=gnu --transform="s,^,kestrix-$upstream/," --files-from=- |
    xz -9 --threads=1 >"$tarball.tmp"
rm -f "$tarball.deleted"
mv "$tarball.tmp" "$tarball"
echo "$tarball"
