#!/usr/bin/env bash
# Sets up the machine, builds Kestrix and makes the Debian package build/kestrix_<version>_<arch>.deb.
# The packaged program file belongs to the package manager: its updater never replaces it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh -DKESTRIX_PACKAGE_MANAGED=ON
cd build
cpack -G DEB
