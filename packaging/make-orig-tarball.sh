#!/bin/sh
# Makes the upstream tarball of the Debian source package, OUTDIR/kestrix_<version>.orig.tar.xz: every file
# that git tracks in the working tree (as it is, uncommitted changes included), without debian/, below the
# folder kestrix-<version>/. The same files give the same bytes: names sorted, owner root, every time the
# changelog's date (SOURCE_DATE_EPOCH). Prints the tarball's path.
# Usage: packaging/make-orig-tarball.sh [OUTDIR]   (default: the folder above the checkout, where
#        dpkg-buildpackage looks for it)
set -eu
cd "$(dirname "$0")/.."
top=$(pwd)
out=$(realpath "${1:-..}")
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
epoch=$(dpkg-parsechangelog -S Timestamp)
tarball="$out/kestrix_$upstream.orig.tar.xz"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/kestrix-$upstream"
# Files deleted in the working tree but not yet in git's index are left out.
git -C "$top" ls-files -z --cached -- . ':!:debian' | xargs -0 sh -c '
    for file; do
        [ -e "$file" ] || continue
        mkdir -p "$0/$(dirname "$file")"
        cp -p "$file" "$0/$file"
    done' "$stage/kestrix-$upstream"
tar --create --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
    --mode=u+rw,go-w,a+rX --format=gnu -C "$stage" "kestrix-$upstream" | xz -9 --threads=1 >"$tarball.tmp"
mv "$tarball.tmp" "$tarball"
echo "$tarball"
