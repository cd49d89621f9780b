#!/usr/bin/env python3
"""Fails when the sources still hold a placeholder window or stand-in wording ("not built", "not
yet built", "not available yet", "stand-in"): every window and command the editor names must be
the real thing. The one line the list-mode window's Edit > "Effect Chain" is meant to show is the
only one allowed, once, in its own file.

    check_sources.py [--src DIR]    (DIR defaults to the repository's src/)
"""
import argparse
import pathlib
import re
import sys

MARKS = re.compile(
    r"not\s+(yet\s+)?built|not\s+available\s+yet|not\s+yet\s+available|stand-in|StandInWindow",
    re.IGNORECASE)

# (file under the source root, the line as it stands) -> how often it may stand there.
ALLOWED = {
    ("gui/listmode/VIMSMenus.cpp", 'UI().message(QStringLiteral("This feature is not yet available"));'): 1,
}


def scan(src):
    found = []
    left = dict(ALLOWED)
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".h", ".cpp"}:
            continue
        relative = path.relative_to(src).as_posix()
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            if not MARKS.search(line):
                continue
            key = (relative, line.strip())
            if left.get(key, 0) > 0:
                left[key] -= 1
                continue
            found.append(f"src/{relative}:{number}: {line.strip()}")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--src", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parents[2] / "src")
    args = parser.parse_args()
    found = scan(args.src)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
