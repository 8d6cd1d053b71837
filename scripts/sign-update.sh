#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the signed line of the update list "inhalt.txt" for a program file:
#   Kestrix|<version>|<size>|<sha256>|<key id>|<Ed25519 signature, base64>|
# Usage: scripts/sign-update.sh PROGRAM_FILE VERSION PRIVATE_KEY.pem KEY_ID [NAME]
# VERSION is written as the list carries it, for example 7,0,2,0. NAME defaults to Kestrix.
# The updater trusts the key when its build setting ZEPHYREL_TRUSTED_KEYS holds "KEY_ID=<public key>", the
# public key being the base64 body of: openssl pkey -in PRIVATE_KEY.pem -pubout
set -euo pipefail

if [ "$#" -lt 4 ]; then
    echo "Usage: $0 PROGRAM_FILE VERSION PRIVATE_KEY.pem KEY_ID [NAME]" >&2
    exit 2
fi
program=$1
version=$2
key=$3
key_id=$4
name=${5:-Kestrix}

case "$version$key_id$name" in
*'|'* | *$'\r'* | *$'\n'*)
    echo "Version, key id and name must not hold '|' or line breaks" >&2
    exit 2
    ;;
esac

size=$(stat -c %s -- "$program")
sha=$(sha256sum -- "$program" | cut -d' ' -f1)
message=$(mktemp)
trap 'rm -f "$message"' EXIT
printf 'Kestrix-update-1\n%s|%s|%s|%s' "$name" "$version" "$size" "$sha" >"$message"
signature=$(openssl pkeyutl -sign -rawin -inkey "$key" -in "$message" | base64 -w0)
printf '%s|%s|%s|%s|%s|%s|\n' "$name" "$version" "$size" "$sha" "$key_id" "$signature"
