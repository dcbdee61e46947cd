#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Names the callgrind dumps of one walk (bench/stepcount.sh) after the
steps they hold and prints their instruction counts as key=value pairs.

    stepcount.py DUMPS_FOLDER "WALK LINE OF bench_measure"

libbench_stepcount dumps at every key press, naming each dump after the
press that began it ("from key N"); the walk's line says which press began
each step (NAME_key=N)."""

import glob
import re
import shlex
import sys

STEPS = ["about", "begin", "animals", "back", "again", "reasons"]


def main():
    walked = dict(item.split("=", 1) for item in shlex.split(sys.argv[2]) if "=" in item)
    counts = {}
    for path in glob.glob(f"{sys.argv[1]}/callgrind.out*"):
        start, total = None, None
        with open(path, encoding="utf-8", errors="replace") as dump:
            for line in dump:
                found = re.match(r"desc: Trigger: Client Request: from key (\d+)$", line.strip())
                if found:
                    start = int(found.group(1))
                elif line.startswith("totals:"):
                    total = int(line.split()[1])
        if start is not None and total is not None:
            counts[start] = total
    pairs = []
    for name in STEPS:
        key = walked.get(f"{name}_key")
        if key is None or int(key) not in counts:
            print("status=incomplete")
            return 1
        pairs.append(f"{name}_instructions={counts[int(key)]}")
    print(" ".join(pairs) + " status=ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
