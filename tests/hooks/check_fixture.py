#!/usr/bin/env python3
"""The hook check on a small tree: each kind of hook (a namespace-scope std::function, a static one
as member and as local, a table of them held statically, a raw inline view or function pointer) is named with
its file and line and fails the check; parameters, members, locals and aliases pass; the same tree
without the hooks passes."""
import os
import shutil
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '..', 'support'))
from fixture_check import Expectations, run_check  # noqa: E402

check = os.path.join(here, '..', '..', 'scripts', 'check-hooks')
fixture = os.path.join(here, 'fixture')


def run(root):
    return run_check(check, '--root', root)


expect = Expectations()


code, out = run(fixture)
print(out)
expect('a tree with hooks fails the check', code == 1)
for what, line in [
    ('a namespace-scope std::function', 'src/core/midi/MidiListeners.h:7: std::function InterfaceFound'),
    ('a raw inline view pointer', 'src/core/midi/Ports.h:7: raw pointer Window'),
    ('a raw inline function pointer', 'src/core/midi/Ports.h:11: raw pointer Opened'),
    ('a static std::function member', 'src/core/model/Hooks.h:9: std::function Shown'),
    ('a table of std::function held static', 'src/core/model/Hooks.cpp:6: table, a table of std::function hooks (Table)'),
    ('a static local std::function', 'src/core/model/Hooks.cpp:12: std::function pending'),
]:
    expect(f'{what} is named with its file and line', line in out)
expect('parameters, members, locals, aliases and caches are not hooks',
       'Clean' not in out and out.count('src/core/') == 6)

with tempfile.TemporaryDirectory() as clean:
    shutil.copytree(os.path.join(fixture, 'src'), os.path.join(clean, 'src'))
    core = os.path.join(clean, 'src', 'core')
    for rel in ('midi/MidiListeners.h', 'midi/Ports.h', 'model/Hooks.h', 'model/Hooks.cpp'):
        os.remove(os.path.join(core, rel))
    code, out = run(clean)
    expect('the tree without them passes', code == 0)

expect.finish()
