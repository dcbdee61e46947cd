#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a virtual X server and a window manager of its own,
# both stopped again when the command ends.
set -eu

displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" &
xvfb=$!
wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -f "$displayfile"
}
trap cleanup EXIT INT TERM

# Xvfb writes its display number once it accepts connections.
tries=0
while [ ! -s "$displayfile" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "with-desktop: the X server did not start" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=":$(head -n 1 "$displayfile")"
export DISPLAY

openbox >/dev/null 2>&1 &
wm=$!
# The window manager owns the screen once it has set its check window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ]; then
        echo "with-desktop: the window manager did not start" >&2
        exit 1
    fi
    sleep 0.1
done

"$@"
