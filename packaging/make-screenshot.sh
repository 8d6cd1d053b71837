#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the software centre's screenshot packaging/screenshots/hauptfenster.png from the real program: starts
# the built Kestrix under its own Xvfb with a few files in its input list and takes a picture of its window.
# Usage: packaging/make-screenshot.sh [PROGRAM] [DISPLAY]
#   PROGRAM  default build/main/Kestrix;  DISPLAY  a free X display number, default :15
# Needs xvfb, xdotool and imagemagick (installed when missing, as root).
set -euo pipefail
cd "$(dirname "$0")/.."

program=$(realpath "${1:-build/main/Kestrix}")
display=${2:-:15}
out=packaging/screenshots/hauptfenster.png

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null || ! command -v import >/dev/null; then
    apt-get install -y -qq --no-install-recommends xvfb xdotool imagemagick >/dev/null
fi

work=$(mktemp -d)
# The input files' folder stands in the list: a name a user might have, not a random one.
media=/tmp/Kestrix-Beispiel
pids=()
cleanup() {
    # The program before its X server.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work" "$media"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1400x1000x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1

# A settings file of its own, with the converter found and a video profile chosen, so that the program asks
# nothing at start; and a few short videos (made by ffmpeg) as a user would drop them.
mkdir -p "$work/settings" "$media/Urlaub 2024"
cat >"$work/settings/Kestrix.ini" <<INI
[FFMPEG]
Path=$(command -v ffmpeg)
[Ausgabe]
Profilgruppe=0
Profile=MP4 1280x720 für Internet mittel (3000 kBit, 25 fps)
INI
seconds=2
for name in "Ankunft am See.mts" "Bootsfahrt.mts" "Abendessen.mov" "Sonnenuntergang.mp4"; do
    ffmpeg -v error -f lavfi -i "testsrc2=size=640x360:rate=25:duration=$seconds" -y "$media/Urlaub 2024/$name"
    seconds=$((seconds + 1))
done

DISPLAY=$display U3_APP_DATA_PATH="$work/settings" LANG=de_DE.UTF-8 "$program" "$media/Urlaub 2024" &
pids+=($!)
window=
for _ in $(seq 100); do
    window=$(DISPLAY=$display xdotool search --onlyvisible --classname Kestrix 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "Kestrix showed no window" >&2; exit 1; }
sleep 1 # the first paint
mkdir -p "$(dirname "$out")"
DISPLAY=$display import -window "$window" "$out"
echo "$out: $(identify -format '%wx%h' "$out")"
