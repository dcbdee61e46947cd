# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmark's scripts under tests/with-desktop.sh: makes the
# virtual desktop look like a user's, for every program started after it.
# A session bus runs for the whole run, as it does on a desktop; without one
# every Qt program would start its own, which costs more than Mindprint's
# whole difference from the bare window. The pointer rests outside the
# windows, so that neither gets an Enter event before its first paint.

# Private, so that Qt does not complain about a missing or shared one.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
bus_pid=$(echo "$bus" | sed -n 2p)
export DBUS_SESSION_BUS_ADDRESS
trap 'kill "$bus_pid" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
# Both windows open near the middle of the screen, far from this corner.
xdotool mousemove 1279 1023
