#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs under tests/with-desktop.sh for bench/run.sh: Mindprint and the bare
# window, started alternately, first for start-up then for idle time. Each
# run appends one line to the raw file.
#   rounds.sh BUILD RAW LOG WARMUPS ROUNDS IDLE_ROUNDS IDLE_SECONDS
set -eu
build=$1 raw=$2 log=$3 warmups=$4 rounds=$5 idle_rounds=$6 idle_seconds=$7

measure=$build/bench/bench_measure
mindprint=$build/mindprint
bare=$build/bench/bench_bare

export QT_QPA_PLATFORM=xcb
. "$(dirname "$0")/desktop.sh"

# run PHASE ROUND LABEL PROGRAM MODE-ARGS...
run() {
    phase=$1 round=$2 label=$3 program=$4
    shift 4
    # A failed run still prints its line, with a status other than ok.
    line=$("$measure" "$@" --label "$label" -- "$program" 2>>"$log") || true
    echo "phase=$phase round=$round $line" >>"$raw"
}

# Who goes first alternates, so that neither always inherits the other's
# warm caches or leftovers.
pair() {
    phase=$1 round=$2
    shift 2
    if [ $((round % 2)) -eq 1 ]; then
        run "$phase" "$round" mindprint "$mindprint" "$@"
        run "$phase" "$round" bare "$bare" "$@"
    else
        run "$phase" "$round" bare "$bare" "$@"
        run "$phase" "$round" mindprint "$mindprint" "$@"
    fi
}

i=1
while [ "$i" -le "$warmups" ]; do
    pair warmup "$i" startup
    i=$((i + 1))
done
i=1
while [ "$i" -le "$rounds" ]; do
    printf '\rstart-up round %d of %d' "$i" "$rounds" >&2
    pair startup "$i" startup
    i=$((i + 1))
done
echo >&2
i=1
while [ "$i" -le "$idle_rounds" ]; do
    printf '\ridle round %d of %d (%s s per program)' "$i" "$idle_rounds" "$idle_seconds" >&2
    pair idle "$i" idle "$idle_seconds"
    i=$((i + 1))
done
echo >&2
