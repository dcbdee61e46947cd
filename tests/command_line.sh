#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What Mindprint answers on its command line with no display at all: --help
# and --version print and end at once, Qt's own options are let through, and
# any other option or argument is refused with status 2 and the usage.
set -u
program=$1
# Some checks start Mindprint from another folder.
case $program in /*) ;; *) program=$(pwd)/$program ;; esac
version=$2
failures=0
out=$(mktemp)
err=$(mktemp)
decoy=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$decoy"' EXIT

# check NAME STATUS STREAM FIRST-LINE ARGUMENT...: the exit status, and the
# first line printed on STREAM (out or err); the other stream stays empty.
# Mindprint starts in the folder $from, the current one unless set.
check() {
    name=$1 status=$2 stream=$3 first=$4
    shift 4
    (cd "${from:-.}" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        timeout 60 "$program" "$@") >"$out" 2>"$err"
    got=$?
    if [ "$stream" = out ]; then printed=$out silent=$err; else printed=$err silent=$out; fi
    problem=""
    [ "$got" -eq "$status" ] || problem="exit status $got, not $status"
    [ "$(head -n 1 "$printed")" = "$first" ] || problem="$problem; first line: $(head -n 1 "$printed")"
    [ -s "$silent" ] && problem="$problem; also printed: $(head -n 1 "$silent")"
    # A refusal goes on with the usage.
    if [ "$status" -eq 2 ] && ! sed -n 2p "$err" | grep -q '^Usage: '; then
        problem="$problem; no usage after the error"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL $name: ${problem#; }"
        failures=$((failures + 1))
    else
        echo "PASS $name"
    fi
}

usage="Usage: $program [options]"
check "--help" 0 out "$usage" --help
check "-h" 0 out "$usage" -h
check "--version" 0 out "Mindprint $version" --version
check "-v" 0 out "Mindprint $version" -v
check "Qt's options, then --version" 0 out "Mindprint $version" \
    -platform xcb -display :0 -style Fusion -reverse --version
check "Qt's options with two dashes and an equals sign, then -h" 0 out "$usage" \
    --style=Fusion --platformtheme gtk3 --widgetcount -h
check "an unknown option" 2 err "mindprint: Unknown option 'colour'." --colour
check "an unknown short option" 2 err "mindprint: Unknown option 'x'." -x --version
check "a Qt option without its value" 2 err "mindprint: Missing value after '-style'." -style
check "an argument" 2 err "mindprint: Unexpected argument 'cat'." cat
# Libraries come from the system, never from the folder Mindprint starts in:
# a file there under Qt's name would otherwise be loaded in Qt's place.
for library in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libstdc++.so.6; do
    : >"$decoy/$library"
done
from=$decoy
check "--version in a folder holding files named as its libraries" 0 out "Mindprint $version" --version
from=

env -u DISPLAY "$program" --help | grep -q -- '--version' \
    || { echo "FAIL --help: --version is not listed"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ]
