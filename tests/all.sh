#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every check of Mindprint, from the source folder, on the X server that
# tests/with-desktop.sh provides: the tests; the same tests built with the
# address and undefined-behaviour sanitizers; and a bounded run of the
# picture loader's fuzzer from its seed pictures. A failing part does not
# keep the others from running; the whole fails if any part did, and its
# last lines name what failed, the tests by name.
set -u
cd "$(dirname "$0")/.."
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
failed=""
rm -f build/Testing/Temporary/LastTestsFailed.log build-sanitize/Testing/Temporary/LastTestsFailed.log

ctest --test-dir build --output-on-failure --timeout 600 || failed="$failed tests"

{ cmake --preset sanitize && cmake --build --preset sanitize --parallel "$jobs" \
    && ctest --preset sanitize; } || failed="$failed sanitizers"

# The fuzzer's thousands of lines go to its log; only its verdict and
# statistics are shown, or the log's end if it found something.
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
fuzzlog=build-fuzz/fuzz.log
{ cmake --preset fuzz && cmake --build --preset fuzz --parallel "$jobs" \
    && { build-fuzz/tests/fuzz/fuzz_picture -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix=build-fuzz/ "$corpus" tests/fuzz/corpus \
        >"$fuzzlog" 2>&1 && grep -E '^(Done|stat::)' "$fuzzlog"; } \
    || { tail -n 60 "$fuzzlog" 2>/dev/null; false; }; } \
    || failed="$failed fuzzer"

# failed_in BUILD: the tests that failed in that build's last ctest run.
failed_in() {
    [ -f "$1/Testing/Temporary/LastTestsFailed.log" ] \
        && cut -d: -f2- "$1/Testing/Temporary/LastTestsFailed.log" | tr '\n' ' '
}
if [ -n "$failed" ]; then
    case $failed in *" tests"*) echo "all: failing tests: $(failed_in build)" >&2 ;; esac
    case $failed in *sanitizers*) echo "all: failing sanitized tests: $(failed_in build-sanitize)" >&2 ;; esac
    echo "all: failed:$failed" >&2
    exit 1
fi
echo "all: the tests, the sanitizers and the fuzzer passed"
