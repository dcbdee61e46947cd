#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs under tests/with-desktop.sh for bench/run.sh: Mindprint, the bare
# window and Mindprint written plainly, started in turn, first for start-up,
# then for the steps of the quiz, then for idle time. Each run appends one
# line to the raw file.
#   rounds.sh BUILD RAW LOG WARMUPS ROUNDS STEP_ROUNDS IDLE_ROUNDS IDLE_SECONDS
set -eu
build=$1 raw=$2 log=$3 warmups=$4 rounds=$5 step_rounds=$6 idle_rounds=$7 idle_seconds=$8

measure=$build/bench/bench_measure
mindprint=$build/mindprint
bare=$build/bench/bench_bare
plain=$build/bench/bench_plain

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

# Mindprint and one other, named by its label. Who goes first alternates, so
# that neither always inherits the other's warm caches or leftovers.
pair() {
    phase=$1 round=$2 other=$3
    shift 3
    eval "program=\$$other"
    if [ $((round % 2)) -eq 1 ]; then
        run "$phase" "$round" mindprint "$mindprint" "$@"
        run "$phase" "$round" "$other" "$program" "$@"
    else
        run "$phase" "$round" "$other" "$program" "$@"
        run "$phase" "$round" mindprint "$mindprint" "$@"
    fi
}

# The same for three, in turn: each goes first, second and third as often.
three() {
    phase=$1 round=$2
    shift 2
    case $((round % 3)) in
    1) order="mindprint bare plain" ;;
    2) order="bare plain mindprint" ;;
    *) order="plain mindprint bare" ;;
    esac
    for label in $order; do
        eval "program=\$$label"
        run "$phase" "$round" "$label" "$program" "$@"
    done
}

i=1
while [ "$i" -le "$warmups" ]; do
    three warmup "$i" startup
    i=$((i + 1))
done
i=1
while [ "$i" -le "$rounds" ]; do
    printf '\rstart-up round %d of %d' "$i" "$rounds" >&2
    three startup "$i" startup
    i=$((i + 1))
done
echo >&2
# The steps: against the same steps written plainly.
i=1
while [ "$i" -le "$step_rounds" ]; do
    printf '\rstep round %d of %d' "$i" "$step_rounds" >&2
    pair steps "$i" plain steps
    i=$((i + 1))
done
echo >&2
i=1
while [ "$i" -le "$idle_rounds" ]; do
    printf '\ridle round %d of %d (%s s per program)' "$i" "$idle_rounds" "$idle_seconds" >&2
    pair idle "$i" bare idle "$idle_seconds"
    i=$((i + 1))
done
echo >&2
