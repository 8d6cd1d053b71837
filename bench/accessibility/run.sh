#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists many files named on the command line in the main window, with Qt's accessibility bridge on (as with a
# screen reader) and off, in turn, on a private D-Bus session with its own accessibility bus. The bridge
# lives in the X11 platform plugin: DISPLAY must name an X server (Xvfb will do).
#   bench/accessibility/run.sh [build folder] [files] [rounds]
set -eu
build=${1:-build}
files=${2:-10000}
rounds=${3:-5}
: "${DISPLAY:?needs an X display, such as Xvfb :N}"
export QT_QPA_PLATFORM=xcb
# A desktop session starts the accessibility bus with the session; here the first call starts it.
exec dbus-run-session -- sh -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
    exec "$0" bench "$1" "$2"' "$build/bench/accessibility/bench_accessible_list" "$files" "$rounds"
