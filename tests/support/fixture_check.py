"""What the check scripts' fixture runs share: running a check script on a tree and counting the
expectations, so that each fixture says only what it runs and what it expects."""
import subprocess
import sys


def run_check(script, *args):
    """Runs the check script with these arguments; gives its exit code and what it printed."""
    done = subprocess.run([sys.executable, script, *args], capture_output=True, text=True)
    return done.returncode, done.stdout


class Expectations:
    """Prints each expectation as ok or FAIL and, at the end, how many passed."""

    def __init__(self):
        self.checks = 0
        self.failures = 0

    def __call__(self, what, ok):
        self.checks += 1
        print(('ok   ' if ok else 'FAIL ') + what)
        self.failures += 0 if ok else 1

    def finish(self):
        print(f'{self.checks - self.failures} passed, {self.failures} failed')
        sys.exit(1 if self.failures else 0)
