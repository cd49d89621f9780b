#!/usr/bin/env python3
"""The stand-in check on a small tree: each kind of stand-in wording is named with its file and
line and fails the check, the list-mode window's one allowed line passes where it belongs, and the
tree without the stand-ins passes."""
import os
import shutil
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '..', 'support'))
from fixture_check import Expectations, run_check  # noqa: E402

check = os.path.join(here, 'check_sources.py')
fixture = os.path.join(here, 'fixture', 'src')


def run(src):
    return run_check(check, '--src', src)


expect = Expectations()


code, out = run(fixture)
expect('stand-in wording fails the check', code == 1)
for line, what in [(5, '"not built yet" in a comment'), (6, '"not built" in a log line'),
                   (9, '"stand-in"'), (12, '"not available yet"'), (15, '"not yet built", any case'),
                   (16, 'the allowed line outside its own file')]:
    expect(what + ' is named', f'src/core/protocol/Actions.cpp:{line}:' in out)
expect('the allowed line in its own file is not named', 'VIMSMenus.cpp' not in out)
expect('nothing else is named', out.count('\n') == 6)

with tempfile.TemporaryDirectory() as clean:
    shutil.copytree(os.path.join(fixture, 'gui'), os.path.join(clean, 'gui'))
    code, out = run(clean)
    expect('the tree without the stand-ins passes', code == 0 and out == '')

    menus = os.path.join(clean, 'gui', 'listmode', 'VIMSMenus.cpp')
    with open(menus) as f:
        text = f.read()
    with open(menus, 'w') as f:
        f.write(text + text)
    code, out = run(clean)
    expect('the allowed line a second time fails', code == 1 and 'VIMSMenus.cpp:10:' in out)

expect.finish()
