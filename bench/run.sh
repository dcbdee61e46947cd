#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures Mindprint against a bare Qt Widgets window, in one command:
# installs what is missing from Debian's packages, builds in Release, runs
# both programs alternately under a virtual desktop (start-up rounds, then
# idle rounds with the flashing on), then the in-process measurements, and
# prints medians, ranges and ratios. Only the ratios mean anything: absolute
# times drift with the machine's load.
#
# Raw figures go to bench/results/latest.txt, the summary to summary.txt,
# the plot to latest.png. BENCH_BUILD (default bench/build), BENCH_ROUNDS,
# BENCH_WARMUPS, BENCH_IDLE_ROUNDS and BENCH_IDLE_SECONDS change the defaults.
set -eu
bench=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$bench")
build=${BENCH_BUILD:-$bench/build}
results=$bench/results
warmups=${BENCH_WARMUPS:-3}
rounds=${BENCH_ROUNDS:-25}
idle_rounds=${BENCH_IDLE_ROUNDS:-5}
idle_seconds=${BENCH_IDLE_SECONDS:-30}

"$repo/build.sh" packages g++ make cmake qt6-base-dev fonts-ebgaramond libx11-dev \
    libxdamage-dev xvfb x11-utils openbox python3 gnuplot-nox

cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMINDPRINT_BENCH=ON -DBUILD_TESTING=OFF
cmake --build "$build" --parallel "$(nproc)" \
    --target mindprint bench_bare bench_measure bench_inprocess

mkdir -p "$results"
raw=$results/latest.txt
log=$results/programs.log
cpu=$(grep -m 1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')
{
    echo "# machine: nproc=$(nproc) cpu=\"$cpu\" kernel=$(uname -r)" \
        "qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)"
    echo "# run: $(date -u +%Y-%m-%dT%H:%M:%SZ) warmups=$warmups rounds=$rounds" \
        "idle_rounds=$idle_rounds idle_seconds=$idle_seconds"
} >"$raw"
: >"$log"

"$repo/tests/with-desktop.sh" "$bench/rounds.sh" "$build" "$raw" "$log" \
    "$warmups" "$rounds" "$idle_rounds" "$idle_seconds"

echo "in-process measurements (offscreen)" >&2
runtime=$(mktemp -d)
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime "$build/bench/bench_inprocess" >>"$raw" 2>>"$log"
rm -rf "$runtime"

python3 "$bench/report.py" "$raw" "$results"
