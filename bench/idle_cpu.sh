#!/usr/bin/env bash
# Idle CPU of the running editor: starts it off screen with a fresh home folder, lets the start-up
# settle, then reads the CPU time the process used over a few seconds. A JACK dummy server is
# started (and stopped again) when none runs, so the number is the editor's idle cost under JACK.
# Usage: bench/idle_cpu.sh [path/to/vyx] [settle seconds] [measured seconds]
set -euo pipefail
EDITOR="${1:-build/vyx}"
SETTLE="${2:-5}"
SECONDS_MEASURED="${3:-10}"

JACK_PID=""
EDITOR_PID=""
HOME_DIR="$(mktemp -d)"
cleanup() {
    [ -n "$EDITOR_PID" ] && kill "$EDITOR_PID" 2>/dev/null && wait "$EDITOR_PID" 2>/dev/null || true
    [ -n "$JACK_PID" ] && kill "$JACK_PID" 2>/dev/null && wait "$JACK_PID" 2>/dev/null || true
    rm -rf "$HOME_DIR"
}
trap cleanup EXIT

if ! jack_lsp >/dev/null 2>&1; then
    JACK_NO_AUDIO_RESERVATION=1 jackd --no-realtime -t 10000 -d dummy -r 48000 -p 512 >/dev/null 2>&1 &
    JACK_PID=$!
    for _ in $(seq 1 50); do
        jack_lsp >/dev/null 2>&1 && break
        sleep 0.1
    done
fi

VYX_HOME="$HOME_DIR" QT_QPA_PLATFORM=offscreen "$EDITOR" >/dev/null 2>&1 &
EDITOR_PID=$!
sleep "$SETTLE"

ticks() { awk '{print $14 + $15}' "/proc/$EDITOR_PID/stat"; }
threads() { ls "/proc/$EDITOR_PID/task" | wc -l; }
switches() { awk '/voluntary_ctxt_switches/ {s += $2} END {print s}' /proc/"$EDITOR_PID"/task/*/status; }
HZ="$(getconf CLK_TCK)"
t0="$(ticks)"; w0="$(switches)"; s0="$(date +%s.%N)"
sleep "$SECONDS_MEASURED"
t1="$(ticks)"; w1="$(switches)"; s1="$(date +%s.%N)"
awk -v t="$((t1 - t0))" -v hz="$HZ" -v w="$((w1 - w0))" -v a="$s0" -v b="$s1" -v th="$(threads)" 'BEGIN {
    secs = b - a
    printf "idle CPU %.2f%% over %.1f s, %d threads, %.0f wake-ups per second\n", 100 * t / hz / secs, secs, th, w / secs
}'
