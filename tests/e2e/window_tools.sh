# Shared by the window tests' play scripts (sourced; they run inside the virtual X server).

# Prints the window of the game with process id $1, waiting up to ten seconds for it; fails
# when none opens.
find_window() {
  local window=
  for _ in $(seq 1 100); do
    window=$(xdotool search --pid "$1" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && { echo "$window"; return 0; }
    sleep 0.1
  done
  return 1
}

# Returns once the log $1 has stopped growing for a second: loading is over.
wait_for_log() {
  local size=-1 steady=0 now
  for _ in $(seq 1 300); do
    now=$(wc -c <"$1" 2>/dev/null || echo 0)
    if [ "$now" = "$size" ]; then steady=$((steady + 1)); else steady=0; fi
    [ "$steady" -ge 2 ] && return 0
    size=$now
    sleep 0.5
  done
}
