#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a desktop of its own, with a session bus of its own, both
# stopped again when the command ends:
#   tests/with-desktop.sh [--desktop openbox|monitors|weston|xwayland] command...
# openbox (the default): a virtual X server with a small window manager.
# monitors: the same with two monitors side by side, LEFT 1920x1080 and
#   RIGHT 1280x1024, RIGHT the primary one: what opens on LEFT does so
#   because the user works there, not by default.
# weston: the Wayland compositor, drawing into a virtual X server of its own,
#   which gives it a keyboard and a pointer; Mindprint runs on Wayland.
# xwayland: the same compositor with its X server; Mindprint runs on X11.
# Under weston, MINDPRINT_GLASS names the X server that shows the compositor:
# the tests look and click there, as a person would.
set -eu

desktop=openbox
if [ "${1:-}" = "--desktop" ]; then
    desktop=$2
    shift 2
fi
case "$desktop" in
openbox | monitors | weston | xwayland) ;;
*)
    echo "with-desktop: no desktop called $desktop" >&2
    exit 2
    ;;
esac

# A test may hold this desktop's window manager still, never that of a
# desktop this one runs on.
unset MINDPRINT_WINDOW_MANAGER_PID
scratch=$(mktemp -d)
xvfb=""
session=""
bus=""
# Whether a process of the desktop's has ended (a child that has ended but not
# yet been waited for still answers kill -0).
ended() {
    state=$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)
    [ -z "$state" ] || [ "$state" = Z ]
}
# Ends the desktop's processes: asked first, and woken, since a test may have
# held the window manager still and ended before letting it go; then forced.
# None may outlive the desktop, or the caller would wait for it for ever.
cleanup() {
    for pid in $session $xvfb $bus; do
        kill -TERM "$pid" 2>/dev/null || true
        kill -CONT "$pid" 2>/dev/null || true
    done
    tries=0
    for pid in $session $xvfb $bus; do
        while ! ended "$pid" && [ "$tries" -lt 300 ]; do
            tries=$((tries + 1))
            sleep 0.1
        done
        ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    [ -n "${MINDPRINT_KEEP_DESKTOP_LOG:-}" ] && cp "$scratch/weston.log" "$MINDPRINT_KEEP_DESKTOP_LOG" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT INT TERM

# Waits up to 30 s (or $patience tenths of a second) for a condition, or
# fails with a message, and with what the program named by $said has said,
# if anything.
await() {
    what=$1
    shift
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        if [ "$tries" -gt "${patience:-300}" ]; then
            echo "with-desktop: $what" >&2
            if [ -s "${said:-}" ]; then
                echo "with-desktop: it said:" >&2
                cat "$said" >&2
            fi
            exit 1
        fi
        sleep 0.1
    done
}

# A session bus of the desktop's own, ended with it: a Qt program that finds
# none may start one itself, which nothing would end.
# The desktop's daemons write to files of their own, never to the caller's
# output: a test runner reads that to its end, and what they start (such as
# the accessibility bus) would hold it open after the desktop has gone.
dbus-daemon --session --nofork --print-address=4 4>"$scratch/bus" >"$scratch/bus.log" 2>&1 &
bus=$!
said="$scratch/bus.log"
await "the session bus did not start" test -s "$scratch/bus"
said=""
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/bus")
export DBUS_SESSION_BUS_ADDRESS

# A private runtime folder for the compositor's socket and the accessibility
# bus's: without one, the bus's socket is ~/.cache/at-spi/bus_<display>, and
# two desktops of one user with the same display number would share it.
XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR

# Xvfb writes its display number once it accepts connections.
# Under a compositor the screen is a little larger than the compositor's
# output, so that the pointer can rest outside it (see below).
# Monitors would vanish with the server's reset after its last client.
screen=1280x1024
noreset=""
case "$desktop" in
monitors) screen=3200x1200 noreset=-noreset ;;
weston | xwayland) screen=1344x1088 ;;
esac
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp $noreset 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
said="$scratch/xvfb.log"
await "the X server did not start" test -s "$scratch/display"
said=""
DISPLAY=":$(head -n 1 "$scratch/display")"
export DISPLAY

if [ "$desktop" = monitors ]; then
    # One screen split in two, as Qt sees two monitors; Xvfb's output is
    # "screen", and the monitor that holds it is the primary one.
    {
        xrandr --setmonitor LEFT 1920/508x1080/286+0+0 none
        xrandr --setmonitor RIGHT 1280/339x1024/271+1920+0 screen
        xrandr --output screen --primary
    } >/dev/null
fi

if [ "$desktop" = openbox ] || [ "$desktop" = monitors ]; then
    starts=0
    start_window_manager() {
        starts=$((starts + 1))
        # openbox runs its start-up command once it has started wholly:
        # before then, a window mapped may wait unmanaged for as long as
        # openbox hears nothing else.
        rm -f "$scratch/managing"
        openbox --startup "touch '$scratch/managing'" >"$scratch/openbox.log" 2>&1 &
        session=$!
        # A test may hold the window manager still, as a busy machine does.
        MINDPRINT_WINDOW_MANAGER_PID=$session
        export MINDPRINT_WINDOW_MANAGER_PID
    }
    # The window manager sets its check window early in its start, and a
    # window mapped between that and the end of its start is held, unmapped,
    # until some other news reaches it; its start-up command marks that end.
    # On a busy machine it now and then fails to open a display that has
    # only just come up, and a second start finds it; if it never manages,
    # what it said tells why.
    managing() {
        if ! ended "$session"; then
            [ -e "$scratch/managing" ]
            return
        fi
        if [ "$starts" -lt 3 ]; then
            start_window_manager
            return 1
        fi
        echo "with-desktop: the window manager ended at start, $starts times; it said:" >&2
        cat "$scratch/openbox.log" >&2
        exit 1
    }
    start_window_manager
    said="$scratch/openbox.log"
    # Its whole first start, on a fresh home and a busy machine, is given as
    # long as a first start of Mindprint's.
    patience=3000
    await "the window manager did not start" managing
    patience="" said=""
    "$@"
    exit $?
fi

xwayland=""
[ "$desktop" = xwayland ] && xwayland=--xwayland
# An idle compositor would lock its shell after five minutes, and with it the keyboard.
weston --backend=x11-backend.so --width=1280 --height=1024 --idle-time=0 --no-config \
    --socket=wayland-mindprint $xwayland >"$scratch/weston.log" 2>&1 &
session=$!
alive() {
    kill -0 "$session" 2>/dev/null || { cat "$scratch/weston.log" >&2; return 2; }
}
await "the compositor did not start" sh -c "[ -S '$XDG_RUNTIME_DIR/wayland-mindprint' ]"
alive
# Its shell has mapped its panel once its own client is up and has drawn.
await "the compositor's shell did not start" sh -c "grep -q 'launching.*weston-desktop-shell' '$scratch/weston.log'"

# The compositor learns where the pointer is when it enters its output: the
# pointer starts outside, and the user's first move brings it in. The keys go
# to the compositor wherever the pointer is.
xdotool mousemove --sync 1320 1060
output=$(xwininfo -root -children | awk '/"Weston Compositor/ { print $1; exit }')
xdotool windowfocus "$output"
MINDPRINT_GLASS=$DISPLAY
export MINDPRINT_GLASS
WAYLAND_DISPLAY=wayland-mindprint
export WAYLAND_DISPLAY
if [ "$desktop" = weston ]; then
    unset DISPLAY
    # Leak reports from Qt's Wayland plugin, which is unloaded before they are
    # printed, name its libraries only with the slow unwinder.
    [ -n "${ASAN_OPTIONS:-}" ] && ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
    QT_QPA_PLATFORM=wayland
    export QT_QPA_PLATFORM
else
    await "the compositor's X server did not start" \
        sh -c "grep -q 'xserver listening on display' '$scratch/weston.log'"
    # Both are offered, as on a Wayland session: Mindprint chooses X11 itself.
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$scratch/weston.log" | head -n 1)
    export DISPLAY
fi
# A compositor that ended under the command is the compositor's fault, not
# the command's: say so, with the end of its log.
status=0
"$@" || status=$?
if ! kill -0 "$session" 2>/dev/null; then
    echo "with-desktop: the compositor ended while the command ran; the end of its log:" >&2
    tail -n 15 "$scratch/weston.log" >&2
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
