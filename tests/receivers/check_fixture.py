#!/usr/bin/env python3
"""The receiver check on a small tree: a signal only a comment, a string or a disconnect names, and
a view the core looks up that no class implements, fail the check by name; a signal the core or a
window connects, a view a window implements and registers, and a template's own parameter pass;
the tree with the faults mended passes."""
import os
import shutil
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '..', 'support'))
from fixture_check import Expectations, run_check  # noqa: E402

check = os.path.join(here, 'check_receivers.py')
fixture = os.path.join(here, 'fixture', 'src')


def run(src):
    return run_check(check, '--src', src)


expect = Expectations()

code, out = run(fixture)
expect('the faults fail the check', code == 1)
expect('a signal only a comment and a disconnect name is named',
       'signal masterEditStateChanged has no receiver' in out)
expect('a signal only a string names is named', 'signal setupZonesListed has no receiver' in out)
expect('a view nothing implements is named, where it is looked up',
       'src/core/program/Strip.cpp:18: LayerStripView is looked up but nothing implements it' in out)
expect('nothing else is named', out.count('\n') == 3)

with tempfile.TemporaryDirectory() as mended:
    src = os.path.join(mended, 'src')
    shutil.copytree(fixture, src)
    mixer = os.path.join(src, 'gui', 'program', 'Mixer.cpp')
    with open(mixer) as f:
        text = f.read()
    text = text.replace('public LayerMixerView', 'public LayerMixerView, public LayerStripView')
    text = text.replace('        disconnect(', '        connect(&NOTIFY(), &Notify::setupZonesListed, this, [] {});\n'
                        '        connect(&NOTIFY(), &Notify::masterEditStateChanged, this, [] {});\n'
                        '        disconnect(')
    with open(mixer, 'w') as f:
        f.write(text)
    code, out = run(src)
    expect('the mended tree passes', code == 0 and out == '')

    os.remove(os.path.join(src, 'core', 'app', 'Notify.h'))
    with open(os.path.join(src, 'core', 'app', 'Notify.h'), 'w') as f:
        f.write('class Notify {};\n')
    code, out = run(src)
    expect('a hub without signals read fails', code == 1 and 'no signals read' in out)

expect.finish()
