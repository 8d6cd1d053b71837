#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing Kestrix need on Debian 12, and only what is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libpulse-dev
    libcurl4-openssl-dev libssl-dev libgtest-dev libfontconfig-dev
    ffmpeg fonts-dejavu-core locales tzdata xvfb xauth python3 openssl
    dpkg-dev debhelper file desktop-file-utils appstream qt6-translations-l10n librsvg2-bin lintian
    adwaita-qt6
    slurmctld slurmd slurm-client munge dbus-daemon
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests run under a German locale, so it must exist.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    echo "Generating the locale de_DE.UTF-8"
    if ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    fi
    as_root locale-gen >/dev/null
fi
