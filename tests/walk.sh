#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the whole quiz by keys in the program given, on the X server of
# DISPLAY, as a user would: Enter on the welcome window, three animals, three
# reasons, and Enter on the profile, which ends Mindprint with status 0.
#   tests/walk.sh PROGRAM
set -u
program=$1
export LANGUAGE= LC_ALL=C.UTF-8

# Says what the user would see instead: whether Mindprint still runs, and
# the windows shown.
fail() {
    echo "FAIL: $*"
    if kill -0 "$pid" 2>/dev/null; then
        echo "Mindprint runs: $(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null) in $(cat "/proc/$pid/wchan" 2>/dev/null)"
        for window in $(xdotool search --pid "$pid" . 2>/dev/null); do
            echo "its window $window: $(xwininfo -id "$window" 2>/dev/null | grep -E 'Map State|geometry')"
        done
    else
        echo "Mindprint has ended"
    fi
    for shown in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        echo "shown: $(xdotool getwindowname "$shown" 2>/dev/null) (process $(xdotool getwindowpid "$shown" 2>/dev/null))"
    done
    kill "$pid" 2>/dev/null
    exit 1
}

# reach TITLE: waits for Mindprint's window of that title to be shown and to
# have the keyboard, and prints its id. Bounded at five minutes each: a first
# start in a fresh root on a busy machine was once not shown within one.
# A search fails with BadWindow when a window goes while it runs: ask again.
# A window shown without the keyboard is activated as a user clicks it, and
# again every few seconds, as a user clicks again: with every CPU busy,
# openbox once left the animals window shown and without the keyboard for
# the whole five minutes after a single activation.
reach() {
    tries=0
    until window=$(xdotool search --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null | head -n 1) \
        && [ -n "$window" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 3000 ] || return 1
        sleep 0.1
    done
    tries=0
    until [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 3000 ] || return 1
        [ $((tries % 30)) -eq 1 ] && xdotool windowactivate "$window" 2>/dev/null
        sleep 0.1
    done
    echo "$window"
}

"$program" &
pid=$!
reach Mindprint >/dev/null || fail "the welcome window did not appear"
echo "PASS the welcome window"
xdotool key --clearmodifiers Return
reach "Favourite Animals" >/dev/null || fail "Enter on the welcome window did not lead to the animals"
for animal in cat dog owl; do
    xdotool type --delay 30 "$animal"
    [ "$animal" = owl ] || xdotool key --clearmodifiers Tab
done
xdotool key --clearmodifiers Return
reach "Why Are These Your Favourite Animals?" >/dev/null \
    || fail "Enter after three animals did not lead to the reasons"
for reason in "it purrs" "it is loyal" "it sees at night"; do
    xdotool type --delay 30 "$reason"
    [ "$reason" = "it sees at night" ] || xdotool key --clearmodifiers Tab
done
xdotool key --clearmodifiers ctrl+Return
reach "Your mindprint\.\.\." >/dev/null || fail "Ctrl+Return after three reasons did not lead to the profile"
echo "PASS the profile"
xdotool key --clearmodifiers Return
tries=0
while kill -0 "$pid" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "Enter on the profile did not end Mindprint"
    sleep 0.1
done
wait "$pid"
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "PASS Enter on the profile ends Mindprint with status 0"
