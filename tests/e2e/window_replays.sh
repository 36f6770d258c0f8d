#!/usr/bin/env bash
# The Replays screen in a real X11 window (a virtual X server), worked with the keys alone: the
# main menu's Replays button, the list of the replays folder (a saved solution in a sub-folder and
# a damaged file), Enter on the newest row plays it in a window of its own at four times the pace
# to its won end, and the screen comes back, which Escape leaves. Runs in a copy of the
# program folder.
#   window_replays.sh VANTREL WORK_FOLDER
set -euo pipefail
vantrel=$1
work=$2

source "$(dirname "$0")/window_setup.sh"
need_window_tools window_replays

rm -rf "$work"
copy_program_folder "$vantrel" "$work/game"
ln -s "$game_dir/packs" "$work/game/packs"
mkdir -p "$work/game/Data/Replays/mine"
cp "$work/game/Data/Solutions/standard_00_first_steps_03.vrp" "$work/game/Data/Replays/mine/first.vrp"
head -c 2000 "$work/game/Data/Solutions/standard_00_first_steps_05.vrp" >"$work/game/Data/Replays/cut.vrp"
touch -d '-1 hour' "$work/game/Data/Replays/cut.vrp"

cat >"$work/play.sh" <<'PLAY'
#!/usr/bin/env bash
set -u
cd "$WORK/game"
./vantrel --windowed --record "$WORK/menu.vrp" >"$WORK/out.txt" 2>&1 &
game_pid=$!
parent_pid=$game_pid
source "$TOOLS"
run=$WORK/menu.vrp.part
window=$(find_window) || { echo "window_replays: the game opened no window"; exit 1; }
# The cursor starts on the first button when the pointer is over the window as the menu is built.
xdotool mousemove --window "$window" 400 300
wait_game "$run" 2000
xdotool windowfocus --sync "$window"
# Play, High scores, Options, Help, Replays: four steps down.
for _ in 1 2 3 4; do
  hold_key Down 28 100 "$run"
  wait_game "$run" 200
done
hold_key Return 0D 100 "$run"
wait_game "$run" 1500
# The newest row is chosen; Enter plays it once let go, and this game waits meanwhile.
enter_for_replay_window "$run" window_replays || exit 1
sleep 4
xdotool windowfocus --sync "$window"
xdotool key --window "$window" 4
sleep 1
import -window root "$WORK/replay_x4.png" 2>/dev/null || true
# About 34 seconds of play at four times the pace; the solution ends its run when it is won.
wait_for=0
while kill -0 "$watcher" 2>/dev/null && [ $wait_for -lt 600 ]; do sleep 0.1; wait_for=$((wait_for + 1)); done
if kill -0 "$watcher" 2>/dev/null; then
  xdotool key --window "$window" Escape
  sleep 2
fi
# Back on the Replays screen: Escape goes back to the main menu.
game_pid=$parent_pid
wait_game "$run" 500
import -window root "$WORK/replays_after.png" 2>/dev/null || true
hold_key Escape 1B 100 "$run"
wait_game "$run" 500
kill -TERM "$game_pid"
wait "$game_pid"
PLAY
chmod +x "$work/play.sh"
TOOLS=$(cd "$(dirname "$0")" && pwd)/window_tools.sh WORK=$work xvfb-run -a -s "-screen 0 1024x768x24" "$work/play.sh"

cat "$work/out.txt"
grep -q "Show me how: .*Data/Replays/mine/first.vrp" "$work/game/Vantrel.log" ||
  { echo "window_replays: the log does not say the saved replay was shown"; exit 1; }
grep -q "Replays: cut.vrp is damaged: .*cut short" "$work/game/Vantrel.log" ||
  { echo "window_replays: the damaged file is not in the log"; exit 1; }
# The replay played to the end it was recorded with, the level won.
grep -qE "replay: frames=[0-9]+ won=1" "$work/out.txt" ||
  { echo "window_replays: the replay did not play to its win"; exit 1; }
grep -q '^end ' "$work/menu.vrp" || { echo "window_replays: the game did not carry on"; exit 1; }
echo "window_replays: listed, played to its win, and back"
