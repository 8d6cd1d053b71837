#!/usr/bin/env bash
# Sets up the machine, builds Kestrix and makes the Debian package build/kestrix_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd build
cpack -G DEB
