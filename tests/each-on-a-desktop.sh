#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each function of a Qt test on a desktop of its own:
#   tests/each-on-a-desktop.sh DESKTOP TEST [ARGUMENT...]
# Through its X server, weston 14 carries a fault from one run's windows to
# the next: after a run's windows are destroyed, a new window of the same
# program may never be shown, or never be given the keyboard. Each function
# therefore meets a fresh compositor, as each start of Mindprint does.
set -u
desktop=$1 test=$2
shift 2
here=$(dirname "$0")
functions=$(QT_QPA_PLATFORM=offscreen "$test" -functions 2>/dev/null | sed -n 's/()$//p')
[ -n "$functions" ] || { echo "each-on-a-desktop: $test names no functions" >&2; exit 1; }
failed=""
for function in $functions; do
    "$here/with-desktop.sh" --desktop "$desktop" "$test" "$function" "$@" || failed="$failed $function"
done
if [ -n "$failed" ]; then
    echo "each-on-a-desktop: failed:$failed" >&2
    exit 1
fi
