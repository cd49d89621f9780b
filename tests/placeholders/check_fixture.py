#!/usr/bin/env python3
"""The stand-in check on a small tree: each kind of stand-in wording is named with its file and
line and fails the check, the list-mode window's one allowed line passes where it belongs, and the
tree without the stand-ins passes."""
import os
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
check = os.path.join(here, 'check_sources.py')
fixture = os.path.join(here, 'fixture', 'src')


def run(src):
    done = subprocess.run([sys.executable, check, '--src', src], capture_output=True, text=True)
    return done.returncode, done.stdout


failures = 0
checks = 0


def expect(what, ok):
    global failures, checks
    checks += 1
    print(('ok   ' if ok else 'FAIL ') + what)
    failures += 0 if ok else 1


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

print(f'{checks - failures} passed, {failures} failed')
sys.exit(1 if failures else 0)
