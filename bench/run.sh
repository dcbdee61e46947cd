#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures Mindprint against a bare Qt Widgets window and against Mindprint
# written plainly in Qt, in one command: installs what is missing from
# Debian's packages, builds in Release, runs the programs in turn under a
# virtual desktop with a session bus (start-up rounds, then rounds of the
# quiz's steps, then idle rounds with the flashing on, then instruction
# counts up to the first paint), then the in-process measurements, and
# prints medians, ranges and ratios. Only the ratios mean anything: absolute
# times drift with the machine's load.
#
# Raw figures go to bench/results/latest.txt, the summary to summary.txt,
# the plot to latest.png. BENCH_BUILD (default bench/build), BENCH_ROUNDS,
# BENCH_WARMUPS, BENCH_STEP_ROUNDS, BENCH_IDLE_ROUNDS, BENCH_IDLE_SECONDS and
# BENCH_COUNT_ROUNDS and BENCH_STEP_COUNT_ROUNDS change the defaults; with
# BENCH_STEP_DUMPS set to a folder, the step counts' callgrind dumps stay there.
set -eu
bench=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$bench")
build=${BENCH_BUILD:-$bench/build}
results=$bench/results
warmups=${BENCH_WARMUPS:-3}
rounds=${BENCH_ROUNDS:-201}
step_rounds=${BENCH_STEP_ROUNDS:-61}
idle_rounds=${BENCH_IDLE_ROUNDS:-5}
idle_seconds=${BENCH_IDLE_SECONDS:-30}
count_rounds=${BENCH_COUNT_ROUNDS:-5}
step_count_rounds=${BENCH_STEP_COUNT_ROUNDS:-1}

"$repo/build.sh" packages g++ make cmake qt6-base-dev qt6-tools-dev qt6-l10n-tools fonts-ebgaramond \
    libx11-dev libxdamage-dev libxtst-dev xvfb x11-utils openbox dbus-daemon xdotool valgrind python3 \
    gnuplot-nox

cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMINDPRINT_BENCH=ON -DBUILD_TESTING=OFF
cmake --build "$build" --parallel "$(nproc)" \
    --target mindprint bench_bare bench_plain bench_measure bench_inprocess bench_firstpaint \
    bench_stepcount

mkdir -p "$results"
raw=$results/latest.txt
log=$results/programs.log
cpu=$(grep -m 1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')
{
    echo "# machine: nproc=$(nproc) cpu=\"$cpu\" kernel=$(uname -r)" \
        "qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)"
    echo "# run: $(date -u +%Y-%m-%dT%H:%M:%SZ) warmups=$warmups rounds=$rounds" \
        "step_rounds=$step_rounds idle_rounds=$idle_rounds idle_seconds=$idle_seconds" \
        "count_rounds=$count_rounds step_count_rounds=$step_count_rounds"
    echo "# load at start: $(cut -d' ' -f1-3 /proc/loadavg)" \
        "busy_loops=$(pgrep -fc 'while :; do :; done' || true)"
} >"$raw"
: >"$log"

"$repo/tests/with-desktop.sh" "$bench/rounds.sh" "$build" "$raw" "$log" \
    "$warmups" "$rounds" "$step_rounds" "$idle_rounds" "$idle_seconds"
"$repo/tests/with-desktop.sh" "$bench/count.sh" "$build" "$raw" "$log" "$count_rounds"
"$repo/tests/with-desktop.sh" "$bench/stepcount.sh" "$build" "$raw" "$log" "$step_count_rounds" \
    "${BENCH_STEP_DUMPS:-}"

echo "in-process measurements (offscreen)" >&2
runtime=$(mktemp -d)
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime "$build/bench/bench_inprocess" >>"$raw" 2>>"$log"
rm -rf "$runtime"

echo "# load at end: $(cut -d' ' -f1-3 /proc/loadavg)" \
    "busy_loops=$(pgrep -fc 'while :; do :; done' || true)" >>"$raw"
python3 "$bench/report.py" "$raw" "$results"
