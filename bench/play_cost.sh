#!/usr/bin/env bash
# What playing costs in a real window: runs the game of a build folder on a virtual X server and
# prints the processor time it took (percent of one core, from /proc/PID/stat over the run) and
# its peak resident memory (VmHWM).
#   bench/play_cost.sh BUILD_DIR [REPLAY]       a solution replay, watched at its recorded pace
#   bench/play_cost.sh BUILD_DIR --live SECONDS [PACK LEVEL]
#                                               a level left running at the MaxFps pace (60)
# Give two build folders one after the other to compare them; the machine's load is printed too,
# since other work on it shows in the numbers.
set -euo pipefail

usage() {
  sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
}
[ $# -ge 1 ] || usage
build=$(cd "$1" && pwd)
shift
game=$build/game/vantrel
[ -x "$game" ] || { echo "play_cost: no game at $game"; exit 1; }
for tool in Xvfb; do
  command -v "$tool" >/dev/null || { echo "play_cost: $tool is missing (scripts/bootstrap installs it)"; exit 1; }
done
here=$(cd "$(dirname "$0")/.." && pwd)

args=(--windowed)
what=
if [ "${1:-}" = --live ]; then
  seconds=${2:?--live takes the seconds to play}
  pack=${3:-packs/standard/00_first_steps.lpk}
  level=${4:-1}
  fps=60
  args+=(--pack "$build/game/$pack" --level "$level" --frames $((seconds * fps)))
  what="level $level of $pack for $seconds s at the frame cap"
else
  replay=${1:-$here/data/replays/standard_00_first_steps_01.vrp}
  args+=(--replay "$(cd "$(dirname "$replay")" && pwd)/$(basename "$replay")")
  what="replay $(basename "$replay")"
fi

ticks=$(getconf CLK_TCK)
display=
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
# A free display number: the first whose lock file is not taken.
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X$n-lock" ]; then
    display=:$n
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 1
    kill -0 "$xvfb_pid" 2>/dev/null && break
    xvfb_pid=
  fi
done
[ -n "$xvfb_pid" ] || { echo "play_cost: no virtual X server would start"; exit 1; }

# The process's user + system time in clock ticks, and its VmHWM in KiB; nothing once it is gone.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null; }
peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status" 2>/dev/null; }

load=$(cut -d' ' -f1-3 /proc/loadavg)
DISPLAY=$display SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$game" "${args[@]}" >/dev/null 2>&1 &
pid=$!
start_ns=$(date +%s%N)
start_ticks=$(cpu_ticks "$pid" || echo 0)
last_ticks=$start_ticks
last_ns=$start_ns
peak=0
# Sampled until the game ends: the last sample is at most a tenth of a second before its exit.
while kill -0 "$pid" 2>/dev/null; do
  t=$(cpu_ticks "$pid") || break
  k=$(peak_kib "$pid") || break
  [ -n "$t" ] && { last_ticks=$t; last_ns=$(date +%s%N); }
  [ -n "$k" ] && [ "$k" -gt "$peak" ] && peak=$k
  sleep 0.1
done
status=0
wait "$pid" || status=$?

awk -v t="$((last_ticks - start_ticks))" -v hz="$ticks" -v ns="$((last_ns - start_ns))" \
  -v peak="$peak" -v build="$build" -v what="$what" -v load="$load" -v status="$status" 'BEGIN {
  seconds = ns / 1e9
  percent = 0
  if (seconds > 0) percent = 100 * t / hz / seconds
  printf "%s: %s\n", build, what
  printf "  wall %.1f s, CPU %.1f s = %.1f %% of a core, peak RSS %.0f MiB (load %s, exit %d)\n",
         seconds, t / hz, percent, peak / 1024, load, status
}'
