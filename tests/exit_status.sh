#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on the X server and ends it the ways a user would:
# each must stop it at once with exit status 0. Any further arguments are given
# to every start, split at spaces.
set -u
program=$1
shift
arguments="$*"
failures=0

# Prints the id of the visible welcome window once it is mapped.
welcome_window() {
    timeout 20 xdotool search --sync --onlyvisible --name '^Mindprint$' | head -n 1
}

check() {
    name=$1
    shift
    # shellcheck disable=SC2086
    "$program" $arguments &
    pid=$!
    window=$(welcome_window)
    if [ -z "$window" ]; then
        echo "FAIL $name: the welcome window did not appear"
        kill "$pid" 2>/dev/null
        failures=$((failures + 1))
        return
    fi
    xdotool windowactivate --sync "$window" >/dev/null 2>&1
    "$@" "$window"
    # Ending is at once; a program still running after this is a failure.
    tries=0
    while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL $name: Mindprint is still running"
        kill "$pid"
        wait "$pid"
        failures=$((failures + 1))
        return
    fi
    wait "$pid"
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL $name: exit status $status"
        failures=$((failures + 1))
    else
        echo "PASS $name"
    fi
}

press_ctrl_q() { xdotool key --clearmodifiers ctrl+q; }
close_from_window_manager() { xdotool key --clearmodifiers alt+F4; }
# The don't-walk sign stands 263,91 to 321,136 inside the area below the menu bar.
click_dont_walk() {
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print "x=" $4 }
        /Absolute upper-left Y/ { print "y=" $4 } /Height:/ { print "height=" $2 }')"
    menu=$((height - 150))
    xdotool mousemove $((x + 292)) $((y + menu + 113)) click 1
}

check "Ctrl+Q" press_ctrl_q
check "don't-walk sign" click_dont_walk
check "close control" close_from_window_manager

[ "$failures" -eq 0 ]
