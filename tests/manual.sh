#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed manual page documents every option that the program's --help
# lists:  tests/manual.sh PROGRAM MANUAL-PAGE.gz
set -u
program=$1
manual=$2
failures=0
for option in $(env -u DISPLAY "$program" --help | grep -o -- '--[a-z-]*' | sort -u); do
    if zcat "$manual" | grep -qF -- "$(echo "$option" | sed 's/-/\\-/g')"; then
        echo "PASS the manual page documents $option"
    else
        echo "FAIL: the manual page does not document $option"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
