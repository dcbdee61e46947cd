#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the desktop tests of a build (build/, made by ./build.sh test) on a
# busy machine: one busy loop on every CPU, ended again by their process ids.
# Further arguments go to ctest. A test that fails only here waits on time
# where it should wait on something the user would see.
set -eu
cd "$(dirname "$0")/.."
loops=""
stop() {
    for pid in $loops; do
        kill "$pid" 2>/dev/null || true
    done
}
trap stop EXIT INT TERM
for _ in $(seq "$(nproc)"); do
    sh -c 'while :; do :; done' &
    loops="$loops $!"
done
tests/with-desktop.sh ctest --test-dir build -L desktop --output-on-failure --timeout 900 "$@"
