#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every check of Mindprint, from the source folder, on the X server that
# tests/with-desktop.sh provides: the tests; the same tests built with the
# address and undefined-behaviour sanitizers; and a bounded run of the
# picture loader's fuzzer from its seed pictures. A failing part does not
# keep the others from running; the whole fails if any part did.
set -u
cd "$(dirname "$0")/.."
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
failed=""

ctest --test-dir build --output-on-failure --timeout 600 || failed="$failed tests"

{ cmake --preset sanitize && cmake --build --preset sanitize --parallel "$jobs" \
    && ctest --preset sanitize; } || failed="$failed sanitizers"

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
{ cmake --preset fuzz && cmake --build --preset fuzz --parallel "$jobs" \
    && build-fuzz/tests/fuzz/fuzz_picture -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix=build-fuzz/ "$corpus" tests/fuzz/corpus; } \
    || failed="$failed fuzzer"

if [ -n "$failed" ]; then
    echo "all: failed:$failed" >&2
    exit 1
fi
echo "all: the tests, the sanitizers and the fuzzer passed"
