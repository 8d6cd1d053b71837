#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Debian package as a user of a fresh system would: makes a minimal Debian 12 with debootstrap,
# installs the package there with apt (its dependencies only, no recommended packages), starts Kestrix as an
# ordinary user against an X server of this machine, chooses "Hilfe / Zephyrel ...", and takes the package
# away again with "apt remove". Passes when the package's dependencies suffice, the program (the installed
# one, and a copy of it in the home: the distribution's build carries no updater) leaves updates to the
# package manager, and "apt remove" leaves nothing of Kestrix but the user's settings file and the cache
# of the hardware encoders found.
#
# Usage (as root): packaging/check-clean-install.sh [PACKAGE.deb] [DISPLAY]
#   PACKAGE.deb  default: the one scripts/package.sh made with dpkg-buildpackage, copied to build/
#   DISPLAY      an X display of this machine, default :15; an Xvfb is started there when none runs
# Environment: MIRROR (default http://deb.debian.org/debian), WORKDIR (default /var/tmp) holds the system it
# makes and the pictures it takes, KEEP_CHROOT=1 keeps that system, CACHE (default
# /var/cache/kestrix-clean-install) keeps the downloaded packages for the next run.
# Downloads a base system and the package's dependencies, so it is no part of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."

deb=$(realpath "${1:-$(ls build/kestrix_*.deb | head -n 1)}")
display=${2:-:15}
mirror=${MIRROR:-http://deb.debian.org/debian}
cache=${CACHE:-/var/cache/kestrix-clean-install}
user=tester

step() { printf '\n== %s\n' "$*"; }
fail() {
    printf 'FAILED: %s\n' "$*"
    if [ -n "${root:-}" ] && import -display "$display" -window root "$root.failed.png" 2>/dev/null; then
        echo "the screen then: $root.failed.png"
    fi
    exit 1
}

for tool in debootstrap xdotool Xvfb import; do
    if ! command -v "$tool" >/dev/null; then
        apt-get install -y -qq --no-install-recommends debootstrap xdotool xvfb imagemagick >/dev/null
        break
    fi
done

mkdir -p "${WORKDIR:-/var/tmp}"
root=$(mktemp -d "$(realpath "${WORKDIR:-/var/tmp}")/kestrix-clean.XXXXXX")
chmod 755 "$root" # the system's root folder, open to its users
pids=()
mounts=()
xvfb_pid=
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount -l "${mounts[i]}" 2>/dev/null || true
    done
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
    if [ "${KEEP_CHROOT:-0}" != 1 ]; then
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT
in_root() { chroot "$root" "$@"; }
# The environment of a desktop session: logind gives every user a runtime folder of their own.
as_user() { chroot --userspec="$user:$user" "$root" env -i HOME=/home/$user USER=$user DISPLAY="$display" \
    XDG_RUNTIME_DIR=/run/user/1000 PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"; }
# Every file of the system that a program or a package may leave, one path a line.
snapshot() {
    in_root find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /var/cache \
        -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/log -o -path /tmp/.X11-unix \) -prune \
        -o -print | LC_ALL=C sort
}
# Waits up to 20 s for a visible window whose class ("--classname") or title ("--name") is $2; prints its id.
wait_window() {
    local id
    for _ in $(seq 100); do
        id=$(DISPLAY=$display xdotool search --onlyvisible "$1" "$2" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    return 1
}
count_windows() { { DISPLAY=$display xdotool search --onlyvisible "$1" "$2" 2>/dev/null || true; } | wc -l; }
# Whether the process $1 (a child of this script) is still running: an ended one stays a zombie until waited.
running() { [ -e "/proc/$1" ] && [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" != Z ]; }
# Starts a Kestrix program file as the user; sets kestrix to its process and main to its main window. The
# converter is only recommended, so none is installed here: Kestrix says so at start (OK) and opens its
# parameters sheet (Escape).
start_kestrix() {
    # chroot and env each replace themselves by the next program: the process started here is Kestrix itself.
    (exec chroot --userspec="$user:$user" "$root" env -i HOME=/home/$user USER=$user DISPLAY="$display" \
        XDG_RUNTIME_DIR=/run/user/1000 PATH=/usr/bin:/bin LANG=C.UTF-8 "$1") &
    kestrix=$!
    pids+=("$kestrix")
    local sheet window width
    for _ in $(seq 100); do
        sheet=$(DISPLAY=$display xdotool search --onlyvisible --name '^Parameter$' 2>/dev/null | head -n 1 || true)
        if [ -n "$sheet" ]; then
            DISPLAY=$display xdotool windowfocus --sync "$sheet" key Escape
            break
        fi
        # The message is the narrow window of the two named "Kestrix".
        for window in $(DISPLAY=$display xdotool search --onlyvisible --name '^Kestrix$' 2>/dev/null || true); do
            width=$(DISPLAY=$display xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
            if [ "${width:-0}" -lt 800 ]; then
                DISPLAY=$display xdotool windowfocus --sync "$window" key Return
            fi
        done
        sleep 0.2
    done
    [ -n "$sheet" ] || fail "no parameters sheet"
    for _ in $(seq 50); do
        [ "$(count_windows --name '^Parameter$')" -eq 0 ] && break
        sleep 0.2
    done
    main=$(wait_window --name '^Kestrix$') || fail "no main window"
}
# Ends the running Kestrix as a user would, with "Programmende" (Strg+Q) in its main window, and waits until
# its process has ended and none of its windows is left.
end_kestrix() {
    DISPLAY=$display xdotool windowfocus --sync "$main" key --clearmodifiers ctrl+q
    for _ in $(seq 100); do
        running "$kestrix" || break
        sleep 0.2
    done
    running "$kestrix" && fail "Kestrix did not end with Strg+Q"
    wait "$kestrix" || fail "Kestrix ended with status $?"
    for _ in $(seq 50); do
        [ "$(count_windows --classname Kestrix)" -eq 0 ] && break
        sleep 0.2
    done
    [ "$(count_windows --classname Kestrix)" -eq 0 ] || fail "a window of Kestrix stayed"
    echo "ended with Strg+Q"
}
# Opens "Hilfe / Zephyrel ..." of the main window $1 with the keyboard: Alt goes to the menu bar, Left to
# its last menu "Hilfe", Down opens it on its first entry, Return chooses that.
choose_zephyrel() {
    DISPLAY=$display xdotool windowfocus --sync "$1"
    DISPLAY=$display xdotool key --clearmodifiers alt
    sleep 0.5
    DISPLAY=$display xdotool key Left Down
    sleep 0.5
    DISPLAY=$display xdotool key Return
}

step "Package: $deb"
dpkg-deb -f "$deb" Package Version Depends Recommends

if [ ! -S "/tmp/.X11-unix/X${display#:}" ]; then
    step "Starting Xvfb on $display"
    Xvfb "$display" -screen 0 1400x1000x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 2
fi

step "A minimal Debian 12 in $root"
start=$(date +%s)
mkdir -p "$cache/debootstrap" "$cache/apt"
debootstrap --variant=minbase --cache-dir="$cache/debootstrap" bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -n 20 "$root.debootstrap.log"; fail "debootstrap"; }
rm -f "$root.debootstrap.log"
echo "made in $(($(date +%s) - start)) s: $(du -sh --one-file-system "$root" | cut -f1)"
mount -t proc proc "$root/proc" && mounts+=("$root/proc")
mount --bind /dev "$root/dev" && mounts+=("$root/dev")
mount --bind /dev/pts "$root/dev/pts" && mounts+=("$root/dev/pts")
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounts+=("$root/tmp/.X11-unix")
mount --bind "$cache/apt" "$root/var/cache/apt/archives" && mounts+=("$root/var/cache/apt/archives")
in_root useradd --create-home --uid 1000 "$user"
in_root install -d -m 700 -o "$user" -g "$user" /run/user/1000
cp "$deb" "$root/tmp/"
in_root apt-get update -qq

step "apt install ./$(basename "$deb") (no recommended packages)"
start=$(date +%s)
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" \
    >"$root/tmp/install.log" 2>&1 || { tail -n 20 "$root/tmp/install.log"; fail "apt install"; }
echo "installed in $(($(date +%s) - start)) s with $(in_root dpkg-query -W -f='${Status}\n' | grep -c 'install ok installed') packages on the system"
in_root dpkg -L kestrix | LC_ALL=C sort >"$root/tmp/kestrix.files"
echo "kestrix's files: $(in_root sh -c 'for f in $(cat /tmp/kestrix.files); do [ -f "$f" ] && echo "$f"; done' | wc -l)"
installed=$(mktemp)
snapshot >"$installed"

step "The installed program's libraries"
missing=$(in_root sh -c 'ldd /usr/bin/Kestrix | grep "not found"' || true)
[ -z "$missing" ] || fail "Kestrix misses libraries: $missing"
echo "ldd /usr/bin/Kestrix: every library found"

step "Kestrix as user $user on $display"
start_kestrix /usr/bin/Kestrix
echo "main window $main: $(DISPLAY=$display xdotool getwindowname "$main")"
choose_zephyrel "$main"
sleep 3
dialogs=$(count_windows --name '^Kestrix$')
zephyrel=$(count_windows --classname Zephyrel)
leftover=$(in_root sh -c 'ls -d /tmp/Zephyrel-* 2>/dev/null' || true)
echo "after Hilfe / Zephyrel ...: $dialogs Kestrix windows, $zephyrel updater windows, temporary folders: ${leftover:-none}"
[ "$dialogs" -ge 2 ] || fail "the installed program showed no message"
[ "$zephyrel" -eq 0 ] && [ -z "$leftover" ] || fail "the installed program started its updater"
box=$(DISPLAY=$display xdotool search --onlyvisible --name '^Kestrix$' | grep -vx "$main" | head -n 1 || true)
import -display "$display" -window "$box" "$root.message.png" && echo "its message: $root.message.png"
DISPLAY=$display xdotool windowfocus --sync "$box" key Return
for _ in $(seq 25); do [ "$(count_windows --name '^Kestrix$')" -eq 1 ] && break; sleep 0.2; done
end_kestrix

step "A copy of the program in the user's home (not the package's): it carries no updater either"
as_user cp /usr/bin/Kestrix /home/$user/Kestrix
start_kestrix /home/$user/Kestrix
choose_zephyrel "$main"
sleep 3
dialogs=$(count_windows --name '^Kestrix$')
zephyrel=$(count_windows --classname Zephyrel)
leftover=$(in_root sh -c 'ls -d /tmp/Zephyrel-* 2>/dev/null' || true)
echo "after Hilfe / Zephyrel ...: $dialogs Kestrix windows, $zephyrel updater windows, temporary folders: ${leftover:-none}"
[ "$dialogs" -ge 2 ] || fail "the copy showed no message"
[ "$zephyrel" -eq 0 ] && [ -z "$leftover" ] || fail "the copy started an updater"
box=$(DISPLAY=$display xdotool search --onlyvisible --name '^Kestrix$' | grep -vx "$main" | head -n 1 || true)
import -display "$display" -window "$box" "$root.copy-message.png" && echo "its message: $root.copy-message.png"
DISPLAY=$display xdotool windowfocus --sync "$box" key Return
for _ in $(seq 25); do [ "$(count_windows --name '^Kestrix$')" -eq 1 ] && break; sleep 0.2; done
end_kestrix
rm -f "$root/home/$user/Kestrix"

step "apt remove kestrix"
in_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kestrix >/dev/null
remaining=$(in_root sh -c 'for f in $(cat /tmp/kestrix.files); do [ -f "$f" ] && echo "$f"; done' || true)
[ -z "$remaining" ] || fail "files of the package remain: $remaining"
echo "no file of the package remains"
after=$(mktemp)
snapshot >"$after"
# What running Kestrix added; the script's own files in /tmp came before.
added=$(comm -13 "$installed" "$after")
echo "Left behind by running Kestrix:"
echo "${added:-(nothing)}" | sed 's/^/  /'
# The user's own stays: the settings file, the lock file beside it that orders the writes of several
# programs (removing it could let two of them write at once), and their folders; Kestrix's cache of the
# hardware encoders it found, when it looked. The libraries' caches (elsewhere in ~/.cache) are theirs.
# Nothing anywhere else, not in /tmp either.
own=$(grep -v "^/home/$user/.cache\(/\|$\)" <<<"$added" || true)
cache=$(grep "^/home/$user/.cache/Kestrix\(/\|$\)" <<<"$added" || true)
while IFS= read -r path; do
    case $path in
        "" | /home/$user/.cache/Kestrix | /home/$user/.cache/Kestrix/hardware-encoders.json) ;;
        *) fail "in Kestrix's cache folder something else stayed: $path" ;;
    esac
done <<<"$cache"
expected=$(printf '%s\n' /home/$user/.config /home/$user/.config/Kestrix /home/$user/.config/Kestrix/Kestrix.ini \
    /home/$user/.config/Kestrix/Kestrix.ini.lock)
[ "$own" = "$expected" ] || fail "besides the user's settings something stayed"
rm -f "$installed" "$after"
step "PASSED"
