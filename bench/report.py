#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Summarises one run of bench/run.sh: medians, ranges and the ratios
Mindprint/bare and Mindprint/plain, checked against Mindprint's targets,
plus a plot.

    report.py RAW RESULTS_FOLDER
"""

import os
import random
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile


def parse(path):
    runs, inprocess, notes = [], {}, []
    with open(path, encoding="utf-8") as raw:
        for line in raw:
            line = line.strip()
            if not line:
                continue
            if line.startswith("#"):
                notes.append(line)
                continue
            fields = dict(
                item.split("=", 1) for item in shlex.split(line) if "=" in item)
            if "inprocess" in fields:
                inprocess[fields["inprocess"]] = fields
            elif "mode" in fields:
                runs.append(fields)
    return runs, inprocess, notes


def values(runs, phase, label, key):
    return [float(r[key]) for r in runs
            if r.get("phase") == phase and r.get("label") == label
            and r.get("status") == "ok" and key in r]


def pairs(runs, phase, key, floor="bare"):
    by_round = {}
    for r in runs:
        if r.get("phase") == phase and r.get("status") == "ok" and key in r:
            by_round.setdefault(r["round"], {})[r["label"]] = float(r[key])
    return [(p["mindprint"], p[floor]) for p in by_round.values()
            if "mindprint" in p and floor in p and p[floor] > 0]


def paired_ratios(runs, phase, key, floor="bare"):
    return [mine / other for mine, other in pairs(runs, phase, key, floor)]


def paired_differences(runs, phase, key, floor="bare"):
    return [mine - other for mine, other in pairs(runs, phase, key, floor)]


def percentile95(numbers):
    ordered = sorted(numbers)
    return ordered[min(len(ordered) - 1, int(0.95 * len(ordered)))]


def spread(numbers, digits):
    if not numbers:
        return "n/a"
    return (f"{statistics.median(numbers):.{digits}f} "
            f"[{min(numbers):.{digits}f}-{max(numbers):.{digits}f}]")


def interval(numbers, rounds=2000):
    """95 % bootstrap interval of the median, with a fixed seed so that the
    same raw file always reports the same interval."""
    if len(numbers) < 2:
        return None
    pick = random.Random(1)
    medians = sorted(statistics.median(pick.choices(numbers, k=len(numbers)))
                     for _ in range(rounds))
    return medians[int(rounds * 0.025)], medians[int(rounds * 0.975) - 1]


def verdict(ratio, limit):
    return "met" if ratio <= limit else "MISSED"


def main():
    raw_path, results = sys.argv[1], sys.argv[2]
    runs, inprocess, notes = parse(raw_path)
    out = []
    say = out.append

    for note in notes:
        say(note)
    say("")
    say("Median [min-max] over the measured rounds; ratio = median Mindprint / "
        "median bare (paired = median [min-max] of the per-round ratios, which the "
        "targets are judged on).")
    say("Fully drawn: the last paint before 150 ms without one. diff = median of "
        "the per-round differences Mindprint - bare.")
    rows = [
        ("startup", "map_ms", "exec to first map, ms", 1, None),
        ("startup", "paint_ms", "exec to first paint, ms", 1, None),
        ("startup", "drawn_ms", "exec to fully drawn, ms", 1, 1.05),
        ("startup", "cpu_paint_ms", "CPU to first paint, ms", 1, None),
        ("startup", "cpu_drawn_ms", "CPU to fully drawn, ms", 1, 1.05),
        ("startup", "paints_drawn", "paints to fully drawn", 0, None),
        ("startup", "peak_rss_kb", "peak RSS (ru_maxrss), KB", 0, 1.05),
        ("count", "instructions", "instructions to first paint", 0, None),
        ("count", "objects", "shared objects at first paint", 0, None),
        ("idle", "idle_cpu_ms", "idle CPU /proc stat, ms", 0, None),
        ("idle", "idle_cpu_clock_ms", "idle CPU exact clock, ms", 1, 1.5),
        ("idle", "idle_paints", "idle paints", 0, None),
        ("idle", "rss_kb", "steady RSS (VmRSS), KB", 0, None),
    ]
    verdicts = []
    for phase, key, title, digits, limit in rows:
        mine = values(runs, phase, "mindprint", key)
        bare = values(runs, phase, "bare", key)
        if not mine or not bare:
            say(f"{title:30} no data")
            continue
        floor = statistics.median(bare)
        ratio = statistics.median(mine) / floor if floor > 0 else float("inf")
        paired = paired_ratios(runs, phase, key)
        difference = statistics.median(paired_differences(runs, phase, key) or [0])
        line = (f"{title:30} Mindprint {spread(mine, digits):26} bare "
                f"{spread(bare, digits):26} ratio {ratio:.3f}  paired "
                f"{spread(paired, 3)}  diff {difference:+.{digits}f}  "
                f"n={len(mine)}/{len(bare)}")
        if limit is not None:
            # Each round's pair ran side by side, so their ratio is free of the
            # machine's drift over the run.
            judged = statistics.median(paired) if paired else ratio
            bounds = interval(paired)
            if bounds:
                line += f"  paired 95% {bounds[0]:.3f}-{bounds[1]:.3f}"
            line += f"  target <= {limit:.2f}: {verdict(judged, limit)}"
            verdicts.append((title, verdict(judged, limit)))
        say(line)
        others = values(runs, phase, "plain", key)
        if others and statistics.median(others) > 0:
            paired = paired_ratios(runs, phase, key, "plain")
            line = (f"{'':30} plain     {spread(others, digits):26} ratio "
                    f"{statistics.median(mine) / statistics.median(others):.3f}  paired "
                    f"{spread(paired, 3)}")
            bounds = interval(paired)
            if bounds:
                line += f"  paired 95% {bounds[0]:.3f}-{bounds[1]:.3f}"
            say(line)

    steps(runs, say, verdicts)

    formats = sorted({(r["label"], r.get("imageformats", "?")) for r in runs
                      if r.get("phase") == "count" and r.get("status") == "ok"})
    if formats:
        say("image plugins loaded at first paint: " + "; ".join(
            f"{label} {names}" for label, names in formats))

    profile = inprocess.get("profile")
    if profile:
        ratio = float(profile["ratio"])
        say("")
        say(f"profile of {profile['text_chars']} characters, {profile['font']}, "
            f"{profile['width_px']} px, median of {profile['reps']}:")
        say(f"  Form_Activate {float(profile['activate_ms']):.1f} ms "
            f"[{float(profile['activate_min_ms']):.1f}-{float(profile['activate_max_ms']):.1f}]"
            f", floor (one QLabel setText + heightForWidth) "
            f"{float(profile['floor_ms']):.1f} ms "
            f"[{float(profile['floor_min_ms']):.1f}-{float(profile['floor_max_ms']):.1f}]"
            f", ratio {ratio:.3f}  target <= 2.00: {verdict(ratio, 2.0)}")
        verdicts.append(("profile", verdict(ratio, 2.0)))
        say(f"  whole move to the painted profile {float(profile['move_ms']):.1f} ms, "
            f"floor shown and painted {float(profile['floor_move_ms']):.1f} ms, ratio "
            f"{float(profile['move_ratio']):.3f}; cold first move "
            f"{float(profile['first_move_ms']):.1f} ms")
        say(f"  layouts of the long text: Form_Activate {profile['layouts_activate']}, "
            f"floor {profile['layouts_floor']}; whole move {profile['layouts_move']} + "
            f"{profile['paints_move']} in paint, floor {profile['layouts_floor_move']} + "
            f"{profile['paints_floor_move']} in paint")
    memory = inprocess.get("memory")
    if memory:
        ticks = int(memory["ticks_growth_kb"])
        abouts = int(memory["abouts_growth_kb"])
        say("")
        say(f"RSS: start {memory['rss_start_kb']} KB, after {memory['ticks']} ticks "
            f"{memory['rss_ticks_kb']} KB (+{ticks}), after {memory['abouts']} About "
            f"openings {memory['rss_abouts_kb']} KB (+{abouts}; +"
            f"{memory['abouts_growth_after_first_kb']} after the first; "
            f"{memory['about_destroyed']} windows destroyed)")
        ok = "met" if max(ticks, abouts) < 1024 else "MISSED"
        say(f"  growth under 1 MB: {ok}")
        verdicts.append(("RSS growth", ok))
    say("")
    say("targets: " + ", ".join(f"{t}: {v}" for t, v in verdicts))

    text = "\n".join(out) + "\n"
    sys.stdout.write(text)
    with open(os.path.join(results, "summary.txt"), "w", encoding="utf-8") as summary:
        summary.write(text)
    plot(runs, results)


STEPS = [
    ("about", "About from the menu (a in the open menu)"),
    ("begin", "welcome -> animals (Enter)"),
    ("animals", "animals -> reasons (Enter)"),
    ("back", "reasons -> animals (Alt+Left)"),
    ("again", "animals -> reasons again (Enter)"),
    ("reasons", "reasons -> profile (Ctrl+Return)"),
]
FRAME_MS = 1000 / 60


def steps(runs, say, verdicts):
    """Each step from its key press to fully drawn, against the same step
    written plainly; judged on the median of the per-round ratios and on
    Mindprint's 95th percentile."""
    if not values(runs, "steps", "mindprint", "begin_ms"):
        return
    say("")
    say("Steps, key press to the next window fully drawn, ms: median [min-max], "
        "95th percentile; paired = per-round ratio Mindprint / plain (default font).")
    for name, title in STEPS:
        mine = values(runs, "steps", "mindprint", f"{name}_ms")
        plain = values(runs, "steps", "plain", f"{name}_ms")
        if not mine or not plain:
            say(f"{title:40} no data")
            continue
        paired = paired_ratios(runs, "steps", f"{name}_ms", "plain")
        cpu = paired_ratios(runs, "steps", f"{name}_cpu_ms", "plain")
        bounds = interval(paired) or (float("nan"), float("nan"))
        judged = statistics.median(paired)
        p95 = percentile95(mine)
        say(f"{title:40} Mindprint {spread(mine, 1):20} p95 {p95:5.1f}  plain "
            f"{spread(plain, 1):20} p95 {percentile95(plain):5.1f}  paired "
            f"{judged:.3f} (95% {bounds[0]:.3f}-{bounds[1]:.3f})  CPU paired "
            f"{statistics.median(cpu):.3f}  n={len(paired)}  target <= 1.05: "
            f"{verdict(judged, 1.05)}, p95 <= {FRAME_MS:.1f} ms: {verdict(p95, FRAME_MS)}")
        verdicts.append((f"step {name}", verdict(judged, 1.05)))
        verdicts.append((f"step {name} p95", verdict(p95, FRAME_MS)))
    counted = [(name, title) for name, title in STEPS
               if values(runs, "stepcount", "mindprint", f"{name}_instructions")]
    if counted:
        say("Instructions of each step, from its key press to the next key press, under "
            "callgrind (median of the rounds):")
        for name, title in counted:
            mine = statistics.median(values(runs, "stepcount", "mindprint", f"{name}_instructions"))
            plain = values(runs, "stepcount", "plain", f"{name}_instructions")
            line = f"  {title:40} Mindprint {mine / 1e6:6.2f} million"
            if plain and statistics.median(plain) > 0:
                floor = statistics.median(plain)
                line += f"  plain {floor / 1e6:6.2f} million  ratio {mine / floor:.3f}"
            say(line)


def plot(runs, results):
    if not shutil.which("gnuplot"):
        print("gnuplot is missing: no plot")
        return
    panels = [
        ("startup", "drawn_ms", "exec to fully drawn (ms)"),
        ("startup", "cpu_drawn_ms", "CPU to fully drawn (ms)"),
        ("startup", "peak_rss_kb", "peak RSS (KB)"),
        ("idle", "idle_cpu_clock_ms", "idle CPU over the idle run (ms)"),
    ]
    with tempfile.TemporaryDirectory() as folder:
        script = ["set terminal pngcairo size 1400,1000 font 'sans,10'",
                  f"set output '{os.path.join(results, 'latest.png')}'",
                  "set multiplot layout 2,2 title 'Mindprint against the bare Qt window, "
                  "paired rounds of one run'",
                  "set key bottom right", "set grid", "set xlabel 'round'", "set autoscale xfix",
                  "set yrange [0:*]"]
        for n, (phase, key, title) in enumerate(panels):
            data = os.path.join(folder, f"{n}.dat")
            by_round = {}
            for r in runs:
                if r.get("phase") == phase and r.get("status") == "ok" and key in r:
                    by_round.setdefault(int(r["round"]), {})[r["label"]] = r[key]
            with open(data, "w", encoding="utf-8") as f:
                for rnd in sorted(by_round):
                    pair = by_round[rnd]
                    f.write(f"{rnd} {pair.get('mindprint', 'NaN')} {pair.get('bare', 'NaN')}\n")
            # A tic for every round only while they can still be read.
            step = 1 if len(by_round) <= 20 else 10 if len(by_round) <= 200 else 50
            script += [f"set title '{title}'", f"set xtics {step}",
                       f"plot '{data}' using 1:2 with linespoints title 'Mindprint', "
                       f"'{data}' using 1:3 with linespoints title 'bare'"]
        script.append("unset multiplot")
        gp = os.path.join(folder, "plot.gp")
        with open(gp, "w", encoding="utf-8") as f:
            f.write("\n".join(script) + "\n")
        subprocess.run(["gnuplot", gp], check=True)
    print(f"plot: {os.path.join(results, 'latest.png')}")


if __name__ == "__main__":
    main()
