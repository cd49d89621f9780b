#!/usr/bin/env python3
"""Fails when the core tells or asks something nobody answers: a signal of the Notify hub that no
connect() in the sources takes, or a view or handler the core looks up in the views registry
(ViewRegistry::Find or Require) that no class of the sources implements and nothing registers or
installs. Tests do not count: a signal only a test listens to, or a view only a test implements,
reaches nothing in the editor.

    check_receivers.py [--src DIR]    (DIR defaults to the repository's src/)
"""
import argparse
import pathlib
import re
import sys

TOKENS = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?\*/', re.DOTALL)
SIGNALS_BLOCK = re.compile(r'\bsignals\s*:(.*?)(?:\b(?:public|private|protected)\b[^:]*:|\};)', re.DOTALL)
SIGNAL = re.compile(r'\bvoid\s+(\w+)\s*\(')
CONNECT = re.compile(r'\bconnect\s*\(')
NOTIFY_SIGNAL = re.compile(r'&\s*Notify\s*::\s*(\w+)')
LOOKUP = re.compile(r'\bViewRegistry\s*::\s*(?:Find|Require)\s*<\s*([\w:]+)\s*>')
REGISTER = re.compile(r'\bViewRegistry\s*::\s*(?:Register|Install)\s*<\s*([\w:]+)\s*>')
BASES = re.compile(r'\b(?:class|struct)\s+\w+(?:\s+final)?\s*:([^{;]*)\{')
BASE = re.compile(r'([\w:]+)\s*(?:,|$)')
# Inside a template that passes its own parameter on, the parameter is no interface.
TEMPLATE_PARAMETER = re.compile(r'\btemplate\s*<[^>]*\b(?:class|typename)\s+(\w+)')


def code_of(path):
    """The file without comments, each string literal emptied (a "//" in a string stays code)."""
    text = path.read_text(encoding='utf-8', errors='replace')

    def keep(m):
        t = m.group(0)
        if t.startswith('//') or t.startswith('/*'):
            return ' ' * len(t) if '\n' not in t else '\n' * t.count('\n')
        return t[0] + t[0]
    return TOKENS.sub(keep, text)


def arguments(text, start):
    """The text of the call's arguments, from the '(' at start to its matching ')'."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == '(':
            depth += 1
        elif text[i] == ')':
            depth -= 1
            if depth == 0:
                return text[start + 1:i]
    return text[start + 1:]


def last_name(qualified):
    return qualified.split('::')[-1]


def scan(src):
    hub = src / 'core' / 'app' / 'Notify.h'
    block = SIGNALS_BLOCK.search(code_of(hub))
    signals = SIGNAL.findall(block.group(1)) if block else []

    connected = set()
    looked_up = {}
    registered = set()
    for path in sorted(src.rglob('*')):
        if path.suffix not in {'.h', '.cpp'}:
            continue
        relative = path.relative_to(src).as_posix()
        code = code_of(path)
        for m in CONNECT.finditer(code):
            found = NOTIFY_SIGNAL.search(arguments(code, m.end() - 1))
            if found:
                connected.add(found.group(1))
        generic = set(TEMPLATE_PARAMETER.findall(code))
        if relative.startswith('core/'):
            for m in LOOKUP.finditer(code):
                name = last_name(m.group(1))
                if name not in generic:
                    line = code.count('\n', 0, m.start()) + 1
                    looked_up.setdefault(name, f'src/{relative}:{line}')
        for m in REGISTER.finditer(code):
            registered.add(last_name(m.group(1)))
        for m in BASES.finditer(code):
            for base in BASE.findall(m.group(1).strip()):
                registered.add(last_name(base))

    found = []
    for name in signals:
        if name not in connected:
            found.append(f'src/core/app/Notify.h: signal {name} has no receiver')
    for name, where in sorted(looked_up.items()):
        if name not in registered:
            found.append(f'{where}: {name} is looked up but nothing implements it')
    return signals, found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--src', type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parents[2] / 'src')
    args = parser.parse_args()
    signals, found = scan(args.src)
    if not signals:
        print(f'{args.src}/core/app/Notify.h: no signals read')
        return 1
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
