#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs under tests/with-desktop.sh for bench/run.sh: counts the instructions
# that Mindprint, the bare window and Mindprint written plainly execute from exec to their first paint,
# under callgrind, with libbench_firstpaint ending each program there. Unlike
# times, the counts hardly move with the machine's load. Each run appends one
# line to the raw file.
#   count.sh BUILD RAW LOG ROUNDS
set -eu
build=$1 raw=$2 log=$3 rounds=$4

export QT_QPA_PLATFORM=xcb
. "$(dirname "$0")/desktop.sh"

count() {
    round=$1 label=$2 program=$3
    out=$(LD_PRELOAD=$build/bench/libbench_firstpaint.so valgrind --tool=callgrind \
        --callgrind-out-file=/dev/null "$program" 2>&1) || true
    echo "$out" >>"$log"
    instructions=$(echo "$out" | sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p')
    objects=$(echo "$out" | sed -n 's/^firstpaint: objects=\([0-9]*\) .*/\1/p')
    formats=$(echo "$out" | sed -n 's/^firstpaint: .* imageformats=\(.*\)$/\1/p')
    status=ok
    [ -n "$instructions" ] && [ -n "$objects" ] || status=failed
    echo "phase=count round=$round mode=count label=$label instructions=${instructions:-0}" \
        "objects=${objects:-0} imageformats=${formats:-unknown} status=$status" >>"$raw"
}

i=1
while [ "$i" -le "$rounds" ]; do
    printf '\rinstruction count round %d of %d' "$i" "$rounds" >&2
    count "$i" mindprint "$build/mindprint"
    count "$i" bare "$build/bench/bench_bare"
    count "$i" plain "$build/bench/bench_plain"
    i=$((i + 1))
done
echo >&2
