# Shared by the window tests' play scripts (sourced; they run inside the virtual X server).
#
# Every wait here follows the game's own progress, never the wall clock, so that a slow machine
# (a parallel test run, a software renderer) only makes the test slower: the game records its run
# (--record), writing each frame's line as the next frame begins, and the scripts read how far it
# has come from that recording and from its log. A wait ends early only when the game has ended.

# The play script sets game_pid, the process id of the game it drives, before it sources this.

# True while the game runs.
game_alive() {
  kill -0 "$game_pid" 2>/dev/null
}

# Prints the window of the game, waiting as long as the game runs; fails when it ends first.
find_window() {
  local window=
  while game_alive; do
    window=$(xdotool search --pid "$game_pid" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && { echo "$window"; return 0; }
    sleep 0.1
  done
  return 1
}

# The number of lines the recording $1 holds so far: a mark that later waits count from.
mark() {
  if [ -f "$1" ]; then wc -l <"$1"; else echo 0; fi
}

# The game time, in milliseconds, of the frames recorded in $1 after line $2: each frame's
# milliseconds as the game took them, at most six ticks (about 70.6 ms) a frame, since a longer
# frame moves the game no further.
game_ms_since() {
  awk -v from="$2" 'NR > from && /^[0-9]/ { ms = $1 + 0; total += (ms > 70.588 ? 70.588 : ms) }
                    END { printf "%d\n", total }' "$1" 2>/dev/null || echo 0
}

# Waits until the game has run at least $2 milliseconds of game time, and two frames, past the
# recording $1's present end.
wait_game() {
  local from
  from=$(mark "$1")
  while game_alive; do
    if [ "$(awk -v from="$from" 'NR > from && /^[0-9]/ { n++ } END { print n + 0 }' "$1")" -ge 2 ] &&
      [ "$(game_ms_since "$1" "$from")" -ge "$2" ]; then
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# Waits until a line of the recording $1 after line $2 matches the extended regular expression $3.
wait_recorded() {
  while game_alive; do
    tail -n +"$(($2 + 1))" "$1" 2>/dev/null | grep -qiE -- "$3" && return 0
    sleep 0.05
  done
  return 1
}

# Presses with the xdotool command $1 and holds until a line of the recording $6 matches $3 (the
# game has taken the press) and $5 more milliseconds of game time have run, then lets go with the
# command $2 and waits until a line matches $4 (the game has taken the release) and two frames
# have run.
hold_input() {
  local from
  from=$(mark "$6")
  xdotool $1
  wait_recorded "$6" "$from" "$3"
  wait_game "$6" "$5"
  from=$(mark "$6")
  xdotool $2
  wait_recorded "$6" "$from" "$4"
  wait_game "$6" 0
}

# Holds the key $1 (an xdotool name) with virtual-key code $2 (two hex digits) for $3 milliseconds
# of game time once the game has taken its key-down message. The recording is $4.
hold_key() {
  hold_input "keydown $1" "keyup $1" " w=([^ ]*,)?D$2(,| |\$)" " w=([^ ]*,)?U$2(,| |\$)" "$3" "$4"
}

# Holds the X mouse button $1 (1 left, 2 middle, 3 right) for $2 milliseconds of game time once
# the game has read it held. The recording is $3.
hold_button() {
  # The recording's buttons are the game's: bit 0 left, bit 1 right, bit 2 middle; they are the
  # last hex digit of its mouse field, m=DX,DY,WHEEL,BUTTONS, followed by the pointer's place
  # (,X,Y) in a frame it moved in.
  local bits=(0 1 4 2) down='' up='' digit
  for digit in 0 1 2 3 4 5 6 7 8 9 a b c d e f; do
    if (( 0x$digit & bits[$1] )); then down+=$digit; else up+=$digit; fi
  done
  local field=" m=-?[0-9]+,-?[0-9]+,-?[0-9]+,[0-9a-f]*" place="(,[0-9]+,[0-9]+)?( |\$)"
  hold_input "mousedown $1" "mouseup $1" "$field[$down]$place" "$field[$up]$place" "$2" "$3"
}

# Waits until the log $1 holds a line matching the extended regular expression $2.
wait_log() {
  while game_alive; do
    grep -qE -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# Enter on a button that plays a replay in a window of its own ("Show me how", a row of the
# Replays screen): pressed until the recording RUN shows it, then let go. The game starts itself
# once more as its child and waits meanwhile; watcher, game_pid and window become the child's,
# so the waits above follow the replay. Fails with NAME's message when nothing is started.
enter_for_replay_window() {
  local run=$1 name=$2 from
  watcher=
  from=$(mark "$run")
  xdotool keydown Return
  wait_recorded "$run" "$from" " w=([^ ]*,)?D0d(,| |\$)"
  xdotool keyup Return
  for _ in $(seq 1 600); do
    watcher=$(pgrep -P "$game_pid" || true)
    [ -n "$watcher" ] && break
    sleep 0.1
  done
  [ -n "$watcher" ] || { echo "$name: Enter started no replay"; kill "$game_pid"; return 1; }
  game_pid=$watcher
  window=$(find_window) || { echo "$name: the replay opened no window"; return 1; }
}

# Whether the game puts its cursor where the system pointer is (1) or moves it only by the
# pointer's motion (0): a motion carrying the pointer's place is recorded with six fields,
# m=DX,DY,WHEEL,BUTTONS,X,Y. Moves the pointer in the window $window; the recording is $1.
pointer_mode() {
  local from
  from=$(mark "$1")
  xdotool mousemove --window "$window" 300 200
  wait_game "$1" 100
  xdotool mousemove --window "$window" 310 210
  wait_game "$1" 100
  if tail -n +"$((from + 1))" "$1" | grep -qE " m=-?[0-9]+,-?[0-9]+,-?[0-9]+,[0-9a-f]*,[0-9]+,[0-9]+"; then
    absolute_pointer=1
  else
    absolute_pointer=0
  fi
}

# Puts the game's cursor on the point ($1, $2) of its 800 x 600 picture with the mouse alone. A
# game that follows the pointer's place gets the point in the window $window; one that follows
# only the motion gets it from the top left corner, where its cursor stops, in motion counts of
# $3 cursor pixels each (the screen's own scale: 2 in the menus and the editor, 1 in play). Run
# pointer_mode first; the recording is $4.
cursor_to() {
  local x=$1 y=$2 scale=$3 run=$4 from
  if [ "${absolute_pointer:-0}" = 1 ]; then
    xdotool mousemove --window "$window" "$x" "$y"
    wait_game "$run" 100
    return 0
  fi
  for _ in 1 2 3; do
    from=$(mark "$run")
    xdotool mousemove_relative -- -300 -300
    wait_recorded "$run" "$from" " m=-"
    wait_game "$run" 50
  done
  from=$(mark "$run")
  xdotool mousemove_relative -- $((x / scale)) $((y / scale))
  wait_recorded "$run" "$from" " m=[0-9]"
  wait_game "$run" 100
}

# A left click where the game's cursor is, seen taken by the game. The recording is $1.
click() {
  hold_button 1 60 "$1"
  wait_game "$1" 150
}
