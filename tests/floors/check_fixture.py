#!/usr/bin/env python3
"""The floor check on a small tree: a midi file that includes a protocol header is named, with its
line, and fails the check; the same tree without that include passes. The GUI's tree is read
against its own floors: a drawn control that includes a feature window fails, an include of a core
header does not count, and a GUI table marked unenforced prints its faults and passes. The
project's own table enforces the GUI's floors."""
import os
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
check = os.path.join(here, '..', '..', 'scripts', 'check-floors')
fixture = os.path.join(here, 'fixture')
table = os.path.join(fixture, 'floors.txt')


def run(root):
    done = subprocess.run([sys.executable, check, '--root', root, '--table', table],
                          capture_output=True, text=True)
    return done.returncode, done.stdout


failures = 0


def expect(what, ok):
    global failures
    print(('ok   ' if ok else 'FAIL ') + what)
    failures += 0 if ok else 1


code, out = run(fixture)
expect('a midi file including a protocol header fails the check', code == 1)
expect('the fault names the file and line',
       'src/core/midi/Port.cpp:3: includes protocol/Requests.h' in out)
expect('includes of the own area and lower floors are not faults', out.count('includes') == 1)

with tempfile.TemporaryDirectory() as clean:
    shutil.copytree(os.path.join(fixture, 'src'), os.path.join(clean, 'src'))
    port = os.path.join(clean, 'src', 'core', 'midi', 'Port.cpp')
    with open(port) as f:
        lines = [l for l in f if 'protocol/' not in l]
    with open(port, 'w') as f:
        f.writelines(lines)
    code, out = run(clean)
    expect('the tree without it passes', code == 0)

    os.makedirs(os.path.join(clean, 'src', 'core', 'shell'))
    open(os.path.join(clean, 'src', 'core', 'shell', 'Start.cpp'), 'w').close()
    code, out = run(clean)
    expect('an area missing from the table fails', code == 1 and 'area "shell" has no floor' in out)

    knob = os.path.join(clean, 'src', 'gui', 'controls', 'Knob.cpp')
    os.remove(os.path.join(clean, 'src', 'core', 'shell', 'Start.cpp'))
    os.rmdir(os.path.join(clean, 'src', 'core', 'shell'))
    code, out = run(clean)
    expect('GUI controls including core headers of areas the GUI also has pass', code == 0)

    with open(knob, 'a') as f:
        f.write('#include "fx/FXWin.h"\n')
    code, out = run(clean)
    expect('a GUI control including a feature window fails the check, naming file and line',
           code == 1 and 'src/gui/controls/Knob.cpp:5: includes fx/FXWin.h: fx (floor 3) is above '
           'controls (floor 1)' in out and out.count('includes') == 1)

    relaxed = os.path.join(clean, 'floors.txt')
    with open(table) as f:
        text = f.read()
    with open(relaxed, 'w') as f:
        f.write(text.replace('tree src/gui', 'tree src/gui unenforced'))
    done = subprocess.run([sys.executable, check, '--root', clean, '--table', relaxed],
                          capture_output=True, text=True)
    expect('an unenforced GUI table prints the fault and passes',
           done.returncode == 0 and '(not enforced) src/gui/controls/Knob.cpp:5' in done.stdout)

    os.makedirs(os.path.join(clean, 'src', 'gui', 'app'))
    open(os.path.join(clean, 'src', 'gui', 'app', 'Menus.cpp'), 'w').close()
    code, out = run(clean)
    expect('a GUI area missing from the table fails', code == 1 and 'src/gui/app/Menus.cpp: area "app"' in out)

# The project's own table enforces the GUI's floors: a drawn control of src/gui that includes a
# feature window fails against it, with no allowance, and passes once the include is gone.
real_table = os.path.join(here, '..', '..', 'scripts', 'floors.txt')
with tempfile.TemporaryDirectory() as tree:
    for area in ('controls', 'fx'):
        os.makedirs(os.path.join(tree, 'src', 'gui', area))
    open(os.path.join(tree, 'src', 'gui', 'fx', 'FXWin.h'), 'w').close()
    knob = os.path.join(tree, 'src', 'gui', 'controls', 'Knob.cpp')
    with open(knob, 'w') as f:
        f.write('#include "controls/Knob.h"\n#include "fx/FXWin.h"\n')
    open(os.path.join(tree, 'src', 'gui', 'controls', 'Knob.h'), 'w').close()
    done = subprocess.run([sys.executable, check, '--root', tree, '--table', real_table],
                          capture_output=True, text=True)
    expect('against the project table a GUI control including a feature window fails',
           done.returncode == 1 and 'src/gui/controls/Knob.cpp:2: includes fx/FXWin.h: fx' in done.stdout
           and '(not enforced)' not in done.stdout and done.stdout.count('includes') == 1)
    with open(knob, 'w') as f:
        f.write('#include "controls/Knob.h"\n')
    done = subprocess.run([sys.executable, check, '--root', tree, '--table', real_table],
                          capture_output=True, text=True)
    expect('against the project table the same control without it passes', done.returncode == 0)

print(f'{11 - failures} passed, {failures} failed')
sys.exit(1 if failures else 0)
