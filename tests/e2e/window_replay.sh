#!/usr/bin/env bash
# Plays a level in a real X11 window (a virtual X server), with keys and mouse buttons sent
# through the X server the way a player's would come, records the run, and plays the recording
# back headless: it must end as recorded, on the same last frame, pixel for pixel. Every wait
# follows the game's own frames (window_tools.sh), so a busy machine only makes it slower.
#   window_replay.sh VANTREL LPKC LEVEL_FOLDER WORK_FOLDER
set -euo pipefail
vantrel=$1
lpkc=$2
level_folder=$3
work=$4

source "$(dirname "$0")/window_setup.sh"
need_window_tools window_replay

rm -rf "$work"
copy_program_folder "$vantrel" "$work/game"
"$lpkc" compile "$level_folder" "$work/window.lpk"

cat >"$work/play.sh" <<'PLAY'
#!/usr/bin/env bash
set -u
"$WORK/game/vantrel" --windowed --pack "$WORK/window.lpk" --record "$WORK/window.vrp" \
  --screenshot "$WORK/window.png" &
game_pid=$!
source "$TOOLS"
run=$WORK/window.vrp.part
window=$(find_window) ||
  { echo "window_replay: the game opened no window"; exit 1; }
# The level loads in the first frame; then the hero appears, and input is locked until he stands.
wait_game "$run" 3000
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 400 300
wait_game "$run" 300
hold_key Right 27 800 "$run"
wait_game "$run" 300
hold_key z 5A 100 "$run"
wait_game "$run" 800
hold_button 3 100 "$run"
wait_game "$run" 800
from=$(mark "$run")
xdotool mousemove_relative 30 0
wait_recorded "$run" "$from" " m=[1-9]"
wait_game "$run" 200
hold_key Left 25 500 "$run"
hold_key Up 26 300 "$run"
wait_game "$run" 300
# Closing the window the way a desktop does: the game finishes its frame and writes the end.
kill -TERM "$game_pid"
wait "$game_pid"
PLAY
chmod +x "$work/play.sh"
TOOLS=$(cd "$(dirname "$0")" && pwd)/window_tools.sh WORK=$work xvfb-run -a -s "-screen 0 1024x768x24" "$work/play.sh"

replay=$work/window.vrp
[ -f "$replay" ] || { echo "window_replay: no recording was written"; exit 1; }
end_line=$(grep '^end ' "$replay")
echo "recorded: $end_line"
# The recording must hold what was sent: the arrow keys, Z, and the right mouse button.
for key in cd cb c8 2c; do
  grep -qE "k=([0-9a-f]+,)*$key(,|$| )" "$replay" ||
    { echo "window_replay: key $key was not recorded"; exit 1; }
done
right_button=0
for buttons in $(grep -oE ' m=[^ ]+' "$replay" | cut -d, -f4); do
  (( 0x$buttons & 2 )) && right_button=1
done
[ "$right_button" = 1 ] || { echo "window_replay: the right mouse button was not recorded"; exit 1; }

output=$("$work/game/vantrel" --headless --replay "$replay" --screenshot "$work/headless.png")
echo "$output"
expected="replay: ${end_line#end }"
# The outcome line; the world digest after it is the checked replays' business.
outcome=$(printf '%s\n' "$output" | grep '^replay: frames=' || true)
[ "$outcome" = "$expected" ] || { echo "window_replay: the headless run ended otherwise"; exit 1; }
cmp "$work/window.png" "$work/headless.png" ||
  { echo "window_replay: the last frames differ"; exit 1; }
echo "window_replay: the window's run played back headless to the same last frame"
