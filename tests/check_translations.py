#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Each translation of Mindprint is complete: brought up to date with the code
# by lupdate (in a scratch copy), it has no unfinished, missing or vanished
# message, every message keeps the original's place markers, line breaks and
# access letter, a message with place markers says what goes in them, and
# lrelease reports every message finished.
#   check_translations.py LUPDATE LRELEASE SOURCE-FOLDER

import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

lupdate, lrelease, source = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
failures = []


def fail(ts, message):
    failures.append(f"{ts.name}: {message}")


def markers(text):
    return sorted(re.findall(r"%L?\d+", text))


def access_letters(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


ts_files = sorted((source / "translations").glob("mindprint_*.ts"))
if len(ts_files) < 3:
    failures.append(f"only {len(ts_files)} translations in {source / 'translations'}")

with tempfile.TemporaryDirectory() as scratch:
    for original in ts_files:
        ts = pathlib.Path(scratch) / original.name
        shutil.copy(original, ts)
        folders = [str(source / folder) for folder in ("app", "widgets", "windows")]
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                        "-extensions", "cpp,h", "-I", str(source), *folders, "-ts", str(ts)],
                       check=True)
        root = ElementTree.parse(ts).getroot()
        messages = 0
        for context in root.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                messages += 1
                original_text = message.findtext("source") or ""
                translation = message.find("translation")
                where = f"{name}: {original_text!r}"
                if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                        "obsolete"):
                    state = "missing" if translation is None else translation.get("type")
                    fail(ts, f"{state} translation of {where}")
                    continue
                text = translation.text or ""
                if not text.strip():
                    fail(ts, f"empty translation of {where}")
                if markers(original_text) and not message.findtext("extracomment"):
                    fail(ts, f"no translator's comment says what goes into {where}")
                if markers(text) != markers(original_text):
                    fail(ts, f"place markers differ in {where}: {text!r}")
                if text.count("\n") != original_text.count("\n"):
                    fail(ts, f"line breaks differ in {where}: {text!r}")
                if access_letters(text) != access_letters(original_text):
                    fail(ts, f"access letters differ in {where}: {text!r}")
        if messages == 0:
            fail(ts, "no messages")

        report = subprocess.run([lrelease, str(ts), "-qm", str(ts.with_suffix(".qm"))],
                                capture_output=True, text=True, check=True).stdout
        finished = re.search(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)",
                             report)
        if (not finished or int(finished.group(3)) != 0 or int(finished.group(1)) != messages
                or "Ignored" in report):
            fail(ts, f"lrelease: {report.strip()}")
        print(f"{original.name}: {messages} messages")

for failure in failures:
    print("FAIL", failure)
sys.exit(1 if failures else 0)
