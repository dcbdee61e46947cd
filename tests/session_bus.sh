#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every desktop the tests run on brings its own session bus, which Mindprint
# uses, and ends it with the desktop, so that no bus is left running after
# the tests. Takes the program to start.
set -u
program=$1
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

for desktop in openbox weston xwayland; do
    rm -f "$scratch/address" "$scratch/connected"
    # shellcheck disable=SC2016
    "$here/with-desktop.sh" --desktop "$desktop" sh -c '
        echo "${DBUS_SESSION_BUS_ADDRESS:-}" >"$1/address"
        [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || exit 0
        "$2" &
        mindprint=$!
        ask() {
            dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                "org.freedesktop.DBus.$@"
        }
        # Mindprint asks the bus about assistive technology as it starts.
        tries=0
        while [ "$tries" -lt 300 ] && [ ! -e "$1/connected" ]; do
            for name in $(ask ListNames | grep -o "\":[0-9.]*\"" | tr -d "\""); do
                ask GetConnectionUnixProcessID "string:$name" 2>/dev/null \
                    | grep -qw "uint32 $mindprint" && touch "$1/connected"
            done
            tries=$((tries + 1))
            sleep 0.1
        done
        kill "$mindprint"
        wait "$mindprint"
    ' sh "$scratch" "$program" 2>/dev/null
    address=$(cat "$scratch/address" 2>/dev/null)
    if [ -z "$address" ]; then
        echo "FAIL $desktop: the desktop brings no session bus"
        failures=$((failures + 1))
        continue
    fi
    if [ ! -e "$scratch/connected" ]; then
        echo "FAIL $desktop: Mindprint did not use the desktop's session bus"
        failures=$((failures + 1))
    fi
    if DBUS_SESSION_BUS_ADDRESS=$address dbus-send --session --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.GetId >/dev/null 2>&1; then
        echo "FAIL $desktop: the session bus is still running after the desktop ended"
        failures=$((failures + 1))
        continue
    fi
    echo "PASS $desktop"
done

[ "$failures" -eq 0 ]
