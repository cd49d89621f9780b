#!/usr/bin/env python3
"""Fails when the sources still hold a placeholder window or a "not available yet" line:
every window and command the editor names must be the real thing."""
import pathlib
import re
import sys

SRC = pathlib.Path(__file__).resolve().parents[2] / "src"
MARKS = re.compile(r"not available yet|StandInWindow|stand-in", re.IGNORECASE)

found = []
for path in sorted(SRC.rglob("*")):
    if path.suffix not in {".h", ".cpp"}:
        continue
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        if MARKS.search(line):
            found.append(f"{path.relative_to(SRC.parent)}:{number}: {line.strip()}")

for line in found:
    print(line)
sys.exit(1 if found else 0)
