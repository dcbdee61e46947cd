#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each function of a Qt test, and each row of a function's data, on a
# desktop of its own:
#   tests/each-on-a-desktop.sh DESKTOP TEST [ARGUMENT...]
# Through its X server, weston 14 carries a fault from one run's windows to
# the next: after a run's windows are destroyed, a new window of the same
# program may never be shown, or never be given the keyboard. Each run
# therefore meets a fresh compositor, as each start of Mindprint does.
set -u
desktop=$1 test=$2
shift 2
here=$(dirname "$0")
# One line a row: the class, the function, and the row's name, if any.
cases=$(QT_QPA_PLATFORM=offscreen "$test" -datatags 2>/dev/null | cut -d' ' -f2- | grep -v '^$')
[ -n "$cases" ] || { echo "each-on-a-desktop: $test names no functions" >&2; exit 1; }
failed=""
while IFS= read -r case; do
    function=${case%% *}
    row=""
    [ "$function" = "$case" ] || row=${case#* }
    "$here/with-desktop.sh" --desktop "$desktop" "$test" "$function${row:+:$row}" "$@" </dev/null \
        || failed="$failed
  $case"
done <<EOF_CASES
$cases
EOF_CASES
if [ -n "$failed" ]; then
    echo "each-on-a-desktop: failed:$failed" >&2
    exit 1
fi
