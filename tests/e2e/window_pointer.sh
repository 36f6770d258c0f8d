#!/usr/bin/env bash
# The game's cursor follows the system pointer to where it is (not by its motion), in a real X11
# window (a virtual X server): the pointer is put on the main menu's Quit button with an absolute
# move and clicked, and the question behind it comes; the window is then made wider than the
# picture (bars left and right) and the pointer put on Yes the same way, and the game ends by
# itself. The recording then plays headless to the same last frame: it keeps where the pointer put
# the cursor. Runs in a copy of the program folder.
#   window_pointer.sh VANTREL WORK_FOLDER
set -euo pipefail
vantrel=$1
work=$2

source "$(dirname "$0")/window_setup.sh"
need_window_tools window_pointer

rm -rf "$work"
copy_program_folder "$vantrel" "$work"
ln -s "$game_dir/packs" "$work/packs"

cat >"$work/play.sh" <<'PLAY'
#!/usr/bin/env bash
set -u
cd "$WORK"
./vantrel --windowed --record "$WORK/pointer.vrp" --screenshot "$WORK/window.png" &
game_pid=$!
source "$TOOLS"
run=$WORK/pointer.vrp.part

# Moves the pointer to the point ($1, $2) of the 800x600 picture, wherever the picture lies in
# the window as large as fits, and clicks the left button there.
click_picture() {
  local size width height
  size=$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ { print $2 }')
  width=${size%x*}
  height=${size#*x}
  read -r x y < <(awk -v w="$width" -v h="$height" -v lx="$1" -v ly="$2" 'BEGIN {
    s = w / 800 < h / 600 ? w / 800 : h / 600
    printf "%d %d\n", (w - 800 * s) / 2 + (lx + 0.5) * s, (h - 600 * s) / 2 + (ly + 0.5) * s }')
  local from
  from=$(mark "$run")
  xdotool mousemove --window "$window" "$x" "$y"
  # The game has taken the pointer's place: the recording's mouse field ends with it.
  wait_recorded "$run" "$from" " m=-?[0-9]+,-?[0-9]+,-?[0-9]+,[0-9a-f]+,$1,$2( |\$)" ||
    { echo "window_pointer: the cursor did not go to ($1, $2)"; return 1; }
  wait_game "$run" 200
  hold_button 1 100 "$run"
}

window=$(find_window) || { echo "window_pointer: the game opened no window"; exit 1; }
wait_game "$run" 2500
xdotool windowfocus --sync "$window"
# Quit, the main menu's last button; its question flies in and its buttons fade in.
click_picture 400 470 || exit 1
wait_game "$run" 2500
# Twice as wide as high: the picture is 667 pixels wide with bars of 167 on either side.
xdotool windowsize --sync "$window" 1000 500
wait_game "$run" 500
click_picture 310 382 || exit 1
for _ in $(seq 1 100); do game_alive || break; sleep 0.1; done
if game_alive; then
  echo "window_pointer: Yes did not end the game"
  kill -TERM "$game_pid"
fi
wait "$game_pid"
PLAY
chmod +x "$work/play.sh"
output=$(TOOLS=$(cd "$(dirname "$0")" && pwd)/window_tools.sh WORK=$work xvfb-run -a -s "-screen 0 1024x768x24" "$work/play.sh" 2>&1) || true
echo "$output"
case "$output" in
  *"window_pointer:"*) exit 1 ;;
esac
grep -q 'Finished:' "$work/Vantrel.log" || { echo "window_pointer: the game did not finish cleanly"; exit 1; }
# Played back from the same start: no save file yet.
rm -f "$work/Data/data.prf"
output=$(cd "$work" && ./vantrel --headless --replay "$work/pointer.vrp" --screenshot "$work/headless.png") ||
  { echo "$output"; echo "window_pointer: the recording did not play back as it was recorded"; exit 1; }
cmp "$work/window.png" "$work/headless.png" ||
  { echo "window_pointer: the last frames differ"; exit 1; }
echo "window_pointer: absolute pointer moves aimed the cursor, in the window's own size and scaled"
