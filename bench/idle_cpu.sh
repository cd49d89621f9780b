#!/usr/bin/env bash
# Idle CPU of the running editor: starts it off screen with a fresh home folder, lets the start-up
# settle, then reads the CPU time the process used over a few seconds. A JACK dummy server is
# started (and stopped again) when none runs, so the number is the editor's idle cost under JACK.
# A bare JACK client (jack_midi_dump: one MIDI input port and a process callback that finds
# nothing) runs beside it on the same server and period over the same seconds, so what any JACK
# client pays for the server's period is seen apart from what is the editor's own.
# Usage: bench/idle_cpu.sh [path/to/vyx] [settle seconds] [measured seconds]
set -euo pipefail
EDITOR="${1:-build/vyx}"
SETTLE="${2:-5}"
SECONDS_MEASURED="${3:-10}"
PERIOD=512
RATE=48000

JACK_PID=""
EDITOR_PID=""
BARE_PID=""
HOME_DIR="$(mktemp -d)"
cleanup() {
    [ -n "$BARE_PID" ] && kill "$BARE_PID" 2>/dev/null && wait "$BARE_PID" 2>/dev/null || true
    [ -n "$EDITOR_PID" ] && kill "$EDITOR_PID" 2>/dev/null && wait "$EDITOR_PID" 2>/dev/null || true
    [ -n "$JACK_PID" ] && kill "$JACK_PID" 2>/dev/null && wait "$JACK_PID" 2>/dev/null || true
    rm -rf "$HOME_DIR"
}
trap cleanup EXIT

if ! jack_lsp >/dev/null 2>&1; then
    JACK_NO_AUDIO_RESERVATION=1 jackd --no-realtime -t 10000 -d dummy -r "$RATE" -p "$PERIOD" >/dev/null 2>&1 &
    JACK_PID=$!
    for _ in $(seq 1 50); do
        jack_lsp >/dev/null 2>&1 && break
        sleep 0.1
    done
fi
# The period and rate of the server both clients run on, whoever started it.
PERIOD="$(jack_bufsize 2>/dev/null | awk '{print $1; exit}')" || true
RATE="$(jack_samplerate 2>/dev/null | awk '{print $1; exit}')" || true

VYX_HOME="$HOME_DIR" QT_QPA_PLATFORM=offscreen "$EDITOR" >/dev/null 2>&1 &
EDITOR_PID=$!
if command -v jack_midi_dump >/dev/null; then
    jack_midi_dump "idle-cpu-bare-client" >/dev/null 2>&1 &
    BARE_PID=$!
else
    echo "jack_midi_dump not found: no bare JACK client to compare with" >&2
fi
sleep "$SETTLE"

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
threads() { ls "/proc/$1/task" | wc -l; }
switches() { awk '/voluntary_ctxt_switches/ {s += $2} END {print s}' /proc/"$1"/task/*/status; }
HZ="$(getconf CLK_TCK)"
alive() { [ -n "$1" ] && [ -d "/proc/$1" ]; }
alive "$BARE_PID" || BARE_PID=""

t0="$(ticks "$EDITOR_PID")"; w0="$(switches "$EDITOR_PID")"
if [ -n "$BARE_PID" ]; then b0="$(ticks "$BARE_PID")"; v0="$(switches "$BARE_PID")"; fi
s0="$(date +%s.%N)"
sleep "$SECONDS_MEASURED"
t1="$(ticks "$EDITOR_PID")"; w1="$(switches "$EDITOR_PID")"
if [ -n "$BARE_PID" ]; then b1="$(ticks "$BARE_PID")"; v1="$(switches "$BARE_PID")"; fi
s1="$(date +%s.%N)"

line() {
    awk -v what="$1" -v t="$2" -v hz="$HZ" -v w="$3" -v a="$s0" -v b="$s1" -v th="$4" 'BEGIN {
        secs = b - a
        printf "%-18s idle CPU %.2f%% over %.1f s, %d threads, %.0f wake-ups per second\n", what, 100 * t / hz / secs, secs, th, w / secs
    }'
}
echo "JACK server: period ${PERIOD:-?} frames at ${RATE:-?} Hz"
line "editor" "$((t1 - t0))" "$((w1 - w0))" "$(threads "$EDITOR_PID")"
if [ -n "$BARE_PID" ]; then
    line "bare JACK client" "$((b1 - b0))" "$((v1 - v0))" "$(threads "$BARE_PID")"
    awk -v e="$((t1 - t0))" -v c="$((b1 - b0))" -v hz="$HZ" -v ew="$((w1 - w0))" -v cw="$((v1 - v0))" \
        -v a="$s0" -v b="$s1" 'BEGIN {
        secs = b - a
        printf "editor minus bare   %+.2f%% CPU, %+.0f wake-ups per second: the editor'"'"'s own share\n", 100 * (e - c) / hz / secs, (ew - cw) / secs
    }'
fi
