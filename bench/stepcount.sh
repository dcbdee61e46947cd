#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs under tests/with-desktop.sh for bench/run.sh: counts the instructions
# of each step of the quiz, in Mindprint and in the same steps written
# plainly, under callgrind with libbench_stepcount dumping at every key. The
# walk is bench_measure's, with a quiet long enough for a slowed program.
# Each run appends one line to the raw file; with KEEP set, the dumps stay
# in that folder for callgrind_annotate.
#   stepcount.sh BUILD RAW LOG ROUNDS [KEEP]
set -eu
build=$1 raw=$2 log=$3 rounds=$4 keep=${5:-}

export QT_QPA_PLATFORM=xcb
. "$(dirname "$0")/desktop.sh"

count() {
    round=$1 label=$2 program=$3
    dumps=$(mktemp -d)
    # What Mindprint prepares unseen after a step is idle work, not the
    # step's: callgrind stops counting while it runs. (A toggle makes
    # callgrind start without counting, unless told after it.)
    walked=$("$build/bench/bench_measure" steps --quiet 1500 --timeout 120 --label "$label" -- \
        env LD_PRELOAD="$build/bench/libbench_stepcount.so" valgrind --tool=callgrind \
        --toggle-collect='Frame::prepareNext*' --collect-atstart=yes \
        --callgrind-out-file="$dumps/callgrind.out" "$program" 2>>"$log") || true
    echo "$walked" >>"$log"
    line=$(python3 "$(dirname "$0")/stepcount.py" "$dumps" "$walked") || line="status=failed"
    echo "phase=stepcount round=$round mode=stepcount label=$label $line" >>"$raw"
    if [ -n "$keep" ]; then
        mkdir -p "$keep/$label"
        cp "$dumps"/* "$keep/$label/"
    fi
    rm -rf "$dumps"
}

i=1
while [ "$i" -le "$rounds" ]; do
    printf '\rstep instruction count round %d of %d' "$i" "$rounds" >&2
    count "$i" mindprint "$build/mindprint"
    count "$i" plain "$build/bench/bench_plain"
    i=$((i + 1))
done
echo >&2
