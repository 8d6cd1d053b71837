#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the two end sounds of a batch with ffmpeg's sine source: a rising two-tone chime for a batch without
# errors (140) and a falling low one for a batch with errors (141). The files are committed; run this only
# to change them.
set -eu
cd "$(dirname "$0")"
common="-ac 1 -c:a pcm_s16le -bitexact -map_metadata -1"
# shellcheck disable=SC2086
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "sine=f=880:d=0.12:sample_rate=22050" \
    -f lavfi -i "sine=f=1320:d=0.22:sample_rate=22050" \
    -filter_complex "[0][1]concat=n=2:v=0:a=1,afade=t=in:d=0.01,afade=t=out:st=0.26:d=0.08,volume=0.5" \
    $common batch_done.wav
# shellcheck disable=SC2086
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "sine=f=330:d=0.18:sample_rate=22050" \
    -f lavfi -i "sine=f=220:d=0.4:sample_rate=22050" \
    -filter_complex "[0][1]concat=n=2:v=0:a=1,afade=t=in:d=0.01,afade=t=out:st=0.45:d=0.13,volume=0.5" \
    $common batch_errors.wav
