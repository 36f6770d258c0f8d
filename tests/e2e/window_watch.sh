#!/usr/bin/env bash
# Show me how in a real X11 window (a virtual X server): a level is played, its Escape panel's
# "Show me how" opens the solution in a window of its own, the viewer picks four times the pace
# with a key, takes over with T and plays on; closing that window gives the paused game back,
# which carries on. The player's save file is not changed by the watching. Runs in a copy of the
# program folder.
#   window_watch.sh VANTREL WORK_FOLDER
set -euo pipefail
vantrel=$1
work=$2

source "$(dirname "$0")/window_setup.sh"
need_window_tools window_watch

rm -rf "$work"
copy_program_folder "$vantrel" "$work/game"
ln -s "$game_dir/packs" "$work/game/packs"

cat >"$work/play.sh" <<'PLAY'
#!/usr/bin/env bash
set -u
cd "$WORK/game"
./vantrel --windowed --pack packs/standard/00_first_steps.lpk --level 3 \
  --record "$WORK/game.vrp" >"$WORK/out.txt" 2>&1 &
game_pid=$!
parent_pid=$game_pid
source "$TOOLS"
run=$WORK/game.vrp.part
window=$(find_window) || { echo "window_watch: the game opened no window"; exit 1; }
wait_game "$run" 3000
xdotool windowfocus --sync "$window"
save_before=$(md5sum Data/data.prf | cut -d' ' -f1)
# The Escape panel; Up from "Carry on" goes round to its last buttons, "Save replay" and
# "Watch again", and then to "Show me how".
hold_key Escape 1B 100 "$run"
wait_game "$run" 600
for _ in 1 2 3; do
  hold_key Up 26 100 "$run"
  wait_game "$run" 200
done
# Enter shows it; this game then waits, running no frames, until the solution's window closes.
game_window=$window
enter_for_replay_window "$run" window_watch || exit 1
# The solution loads behind its loading screen; the viewer's keys work from the first frame.
sleep 4
# Only the watch is on the screen, and its title says so: the waiting game cannot be brought
# over it as a still picture.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
if viewable "$game_window"; then
  echo "window_watch: the waiting game's window stayed on the screen" >>"$WORK/faults.txt"
fi
[ "$(xdotool getwindowname "$window")" = "Pelko: Vantrel - watching" ] ||
  echo "window_watch: the watch's window is not titled as watching: $(xdotool getwindowname "$window")" >>"$WORK/faults.txt"
xdotool windowfocus --sync "$window"
xdotool key --window "$window" 4
sleep 2
import -window root "$WORK/watch_x4.png" 2>/dev/null || true
xdotool key --window "$window" t
sleep 0.5
xdotool keydown --window "$window" Right
sleep 0.8
xdotool keyup --window "$window" Right
sleep 0.5
import -window root "$WORK/taken_over.png" 2>/dev/null || true
kill -TERM "$watcher"
wait_for=0
while kill -0 "$watcher" 2>/dev/null && [ $wait_for -lt 100 ]; do sleep 0.1; wait_for=$((wait_for + 1)); done
# Back in the paused game, on the screen again: Escape carries on, and the run goes on to its end.
game_pid=$parent_pid
wait_game "$run" 300
viewable "$game_window" ||
  echo "window_watch: the game's window did not come back after the watch" >>"$WORK/faults.txt"
hold_key Escape 1B 100 "$run"
wait_game "$run" 500
save_after=$(md5sum Data/data.prf | cut -d' ' -f1)
[ "$save_before" = "$save_after" ] || echo "window_watch: the save file changed while watching" >>"$WORK/out.txt"
kill -TERM "$game_pid"
wait "$game_pid"
PLAY
chmod +x "$work/play.sh"
TOOLS=$(cd "$(dirname "$0")" && pwd)/window_tools.sh WORK=$work xvfb-run -a -s "-screen 0 1024x768x24" "$work/play.sh"

cat "$work/out.txt"
grep -q "replay: taken over at frame" "$work/out.txt" ||
  { echo "window_watch: the solution was not taken over"; exit 1; }
if grep -q "save file changed" "$work/out.txt"; then exit 1; fi
# Written apart from the game's output, which the game itself writes over.
if [ -s "$work/faults.txt" ]; then cat "$work/faults.txt"; exit 1; fi
grep -q "Show me how: Data.Solutions.standard_00_first_steps_03.vrp" "$work/game/Vantrel.log" ||
  { echo "window_watch: the log does not say which solution was shown"; exit 1; }
# The game's own run went on after the watching and was recorded to its end.
grep -q '^end ' "$work/game.vrp" || { echo "window_watch: the game did not carry on"; exit 1; }
echo "window_watch: shown, taken over, and the game carried on"
