#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on the desktop and ends it the ways a user would:
# each must stop it at once with exit status 0. Any further arguments are given
# to every start, split at spaces. Under a compositor (MINDPRINT_GLASS names
# the X server that shows it) the keys and clicks go through the compositor.
set -u
program=$1
shift
arguments="$*"
failures=0
glass=${MINDPRINT_GLASS:-}
# How long a window may take to come, in seconds: bounded only so that a lost
# window ends the test; a first start on a busy machine has taken minutes.
patience=300

# Prints the id of the first visible window whose title matches $1, once
# one is mapped. A search ends with BadWindow when a window goes while it
# walks the tree, as the window manager's frames of the run before do: it
# asks again.
shown() {
    deadline=$(($(date +%s) + patience))
    until found=$(timeout "$patience" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null \
        | head -n 1) && [ -n "$found" ]; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
    echo "$found"
}
welcome_window() { shown '^Mindprint$'; }

check() {
    name=$1
    shift
    # shellcheck disable=SC2086
    "$program" $arguments &
    pid=$!
    # On native Wayland no script can see the window.
    window=""
    if [ -n "${DISPLAY:-}" ]; then
        window=$(welcome_window)
        if [ -z "$window" ]; then
            echo "FAIL $name: the welcome window did not appear on X11"
            kill "$pid" 2>/dev/null
            failures=$((failures + 1))
            return
        fi
        [ -z "$glass" ] && xdotool windowactivate --sync "$window" >/dev/null 2>&1
    fi
    if ! "$@" "$window"; then
        echo "FAIL $name: the walk did not reach its window"
        kill "$pid"
        wait "$pid"
        failures=$((failures + 1))
        return
    fi
    # Ending is at once; a program still running after this is a failure.
    tries=0
    while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL $name: Mindprint is still running"
        [ -n "$window" ] && where_the_keyboard_is "$window"
        # What every thread is waiting for, to find what holds it up, and
        # which window Qt takes for the one with the keyboard.
        command -v gdb >/dev/null && gdb -p "$pid" -batch -ex "thread apply all bt" \
            -ex 'echo the window Qt gives the keys to, 0x0 for none:\n' -ex 'set scheduler-locking on' \
            -ex 'print ((void *(*)()) _ZN15QGuiApplication11focusWindowEv)()' 2>&1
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

on_glass() { DISPLAY=${glass:-${DISPLAY:-}} xdotool "$@"; }

# Whether the window manager names window $1 as the one it gave the keyboard.
has_the_keyboard() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# What the X server shows of window $1 and of the keyboard, when Mindprint
# has not ended: whether the window is still shown (else Mindprint took the
# key and is stuck ending), the window manager's word on who has the
# keyboard, and where the X server sends the keys; under a compositor, also
# where the X server that shows it sends them (to the compositor's window).
where_the_keyboard_is() {
    echo "  window $1: $(xwininfo -id "$1" 2>&1 | sed -n 's/^ *Map State: //p')"
    echo "  the window manager's active window: $(xdotool getactivewindow 2>&1)"
    echo "  the X server's focus: $(xdotool getwindowfocus -f 2>&1)"
    if [ -n "$glass" ]; then
        echo "  the focus of the X server that shows the compositor:" \
            "$(on_glass getwindowfocus -f getwindowname 2>&1 | tail -n 1)"
    fi
}

press_ctrl_q() {
    if [ -z "$glass" ]; then
        xdotool key --clearmodifiers ctrl+q
        return
    fi
    # The compositor's window manager names the window it gives the keyboard;
    # until then a key goes elsewhere. As long as a window may take to come.
    deadline=$(($(date +%s) + patience))
    until has_the_keyboard "$1"; do
        if [ "$(date +%s)" -ge "$deadline" ]; then
            echo "the compositor never gave the welcome window the keyboard"
            where_the_keyboard_is "$1"
            return 1
        fi
        sleep 0.1
    done
    # Qt hears of the keyboard after the window manager has said so: press
    # again until Mindprint has gone, for as long again at most.
    deadline=$(($(date +%s) + patience))
    while kill -0 "$pid" 2>/dev/null && [ "$(date +%s)" -lt "$deadline" ]; do
        on_glass key ctrl+q
        sleep 0.2
    done
}
# Alt+F4 by the keys' codes, as a keyboard sends them. For a key's name
# xdotool works the modifiers out from the keymap. Orca writes the keymap back
# through xkbcomp as it ends; with Debian testing's keyboard data the same keys
# come back in another order, from which xdotool adds Ctrl to F4, and no
# window manager binds Ctrl+Alt+F4.
close_from_window_manager() {
    codes=$(xmodmap -pke | awk '$4 == "Alt_L" && !alt { alt = $2 } $4 == "F4" && !f4 { f4 = $2 }
        END { print alt "+" f4 }')
    xdotool key --clearmodifiers "$codes"
}
# Waits until the window whose title matches $1 is shown and active.
active() {
    activated=$(shown "$1") && xdotool windowactivate --sync "$activated" >/dev/null 2>&1
}
# The walk by keys, from the welcome window to the window named first, and
# that window closed from the window manager.
close_animals() {
    xdotool key Return
    active '^Favourite Animals$' && close_from_window_manager
}
to_reasons() {
    xdotool key Return
    active '^Favourite Animals$' || return 1
    xdotool type cat
    xdotool key Tab
    xdotool type dog
    xdotool key Tab
    xdotool type owl
    xdotool key Return
    active '^Why Are These Your Favourite Animals'
}
close_reasons() { to_reasons && close_from_window_manager; }
close_profile() {
    to_reasons || return 1
    for reason in fast clever; do
        xdotool type "$reason"
        xdotool key Tab
    done
    xdotool type wise
    xdotool key ctrl+Return
    active '^Your mindprint' && close_from_window_manager
}
# The don't-walk sign stands 263,91 to 321,136 inside the area below the menu
# bar. The compositor's X server shares the compositor's coordinates.
click_dont_walk() {
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print "x=" $4 }
        /Absolute upper-left Y/ { print "y=" $4 } /Height:/ { print "height=" $2 }')"
    menu=$((height - 150))
    # From a pixel away: the test before may have left the pointer there, and
    # xdotool waits in vain, for 15 s, for a move to where the pointer is.
    on_glass mousemove $((x + 291)) $((y + menu + 112)) \
        mousemove --sync $((x + 292)) $((y + menu + 113)) click 1
}

check "Ctrl+Q" press_ctrl_q
if [ -n "${DISPLAY:-}" ]; then
    check "don't-walk sign" click_dont_walk
else
    echo "SKIP don't-walk sign: a script cannot find a window on native Wayland"
fi
if [ -z "$glass" ]; then
    check "close control" close_from_window_manager
    check "close control, animals" close_animals
    check "close control, reasons" close_reasons
    check "close control, profile" close_profile
else
    echo "SKIP close control: the compositor binds no key to close a window"
fi

[ "$failures" -eq 0 ]
