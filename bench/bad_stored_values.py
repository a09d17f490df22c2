#!/usr/bin/env python3
"""Writes every bad value of a table into a fresh settings store, one key at a time, and plays
each scene on it with the headless game. Reports the runs that crash, hang, or show anything
differently from a first run (the dump without its "settings" field, which lists the stored
row itself). The target is none of each.

    bench/bad_stored_values.py [--build DIR] [--jobs N] [--seconds S] [--keys K1,K2]

The values are ones the game never stores in a key of their kind: integers beyond 32 bits,
decimals, text and blobs in integer keys, numbers beyond a float and infinities in float keys,
blobs and numbers in text keys, NULL, and kinds the store does not know. The keys are every key
of src/menus/SettingsKeys.h.
"""

import argparse
import concurrent.futures
import json
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCHEMA = "CREATE TABLE settings ( key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
SCENES = ["inicio", "juego", "practicas"]

# (kind column, value column) as SQL: nothing the game writes.
BAD_ROWS = [
    ("0", "4294967301"), ("0", "-4294967296"), ("0", "9223372036854775807"), ("0", "3.7"),
    ("0", "-0.5"), ("0", "'1'"), ("0", "x'01'"), ("0", "NULL"),
    ("1", "9e999"), ("1", "-9e999"), ("1", "1e39"), ("1", "-3.5e38"), ("1", "'0.5'"), ("1", "x'00'"),
    ("1", "NULL"),
    ("2", "7"), ("2", "x'414e41'"), ("2", "NULL"), ("2", "'" + "A" * 4096 + "\x1b[2J'"),
    ("7", "1"), ("4294967296", "1"), ("0.5", "1"),
]


def settings_keys():
    text = open(os.path.join(ROOT, "src/menus/SettingsKeys.h"), encoding="utf-8").read()
    return re.findall(r'inline constexpr const char\* k\w+ = "([^"]+)"', text)


def play(build, data_dir, scene, seconds):
    script = os.path.join(data_dir, "script.txt")
    with open(script, "w") as f:
        f.write(f"scene {scene}\nwait {seconds}\ndump\n")
    try:
        run = subprocess.run([os.path.join(build, "torreta"), "--headless", "--data-dir", data_dir,
                              "--script", script], capture_output=True, timeout=120)
    except subprocess.TimeoutExpired:
        return "hang", None
    if run.returncode != 0:
        return f"exit {run.returncode}: {run.stderr.decode(errors='replace')[-300:]}", None
    lines = run.stdout.decode(errors="replace").splitlines()
    if len(lines) != 1:
        return f"{len(lines)} dumps", None
    dump = json.loads(lines[0])
    dump.pop("settings", None)
    return None, dump


def differences(a, b, path=""):
    if isinstance(a, dict) and isinstance(b, dict):
        out = []
        for k in sorted(set(a) | set(b)):
            out += differences(a.get(k), b.get(k), f"{path}/{k}")
        return out
    return [] if a == b else [f"{path}: {b!r} instead of {a!r}"]


def attack(build, key, kind, value, scene, seconds, first_run):
    with tempfile.TemporaryDirectory(prefix="torreta-bad-") as data_dir:
        db = sqlite3.connect(os.path.join(data_dir, "settings.db"))
        db.execute(SCHEMA)
        db.execute(f"INSERT INTO settings VALUES (?, {kind}, {value})", (key,))
        db.commit()
        db.close()
        fault, dump = play(build, data_dir, scene, seconds)
    if fault:
        return fault
    diff = differences(first_run[scene], dump)
    return "shown differently: " + "; ".join(diff[:3]) if diff else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seconds", type=float, default=3)
    parser.add_argument("--keys", default="")
    args = parser.parse_args()
    keys = args.keys.split(",") if args.keys else settings_keys()

    first_run = {}
    for scene in SCENES:
        with tempfile.TemporaryDirectory(prefix="torreta-first-") as data_dir:
            fault, first_run[scene] = play(args.build, data_dir, scene, args.seconds)
        if fault:
            sys.exit(f"a first run of {scene} fails: {fault}")

    cases = [(key, kind, value, scene) for key in keys for kind, value in BAD_ROWS for scene in SCENES]
    faults = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(attack, args.build, *case, args.seconds, first_run): case for case in cases}
        for future in concurrent.futures.as_completed(futures):
            fault = future.result()
            if fault:
                faults[futures[future]] = fault

    for (key, kind, value, scene), fault in sorted(faults.items()):
        print(f"{key} kind {kind} value {value[:24]} in {scene}: {fault}")
    counts = {"crash": 0, "hang": 0, "shown differently": 0}
    for fault in faults.values():
        kind = "hang" if fault == "hang" else "shown differently" if fault.startswith("shown") else "crash"
        counts[kind] += 1
    print(f"{len(cases)} runs ({len(keys)} keys x {len(BAD_ROWS)} values x {len(SCENES)} scenes): "
          f"{counts['crash']} crashes, {counts['hang']} hangs, {counts['shown differently']} shown differently")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
