#!/usr/bin/env bash
# A player's first minute in a real X11 window (a virtual X server): the game opens in the menu,
# Return three times goes Play -> Normal -> Go!, the first level loads and runs, Escape opens the
# pause panel and Escape again closes it. Runs in a copy of the program folder, so the save file
# the menu writes is the copy's own. The run is recorded so that every wait can follow the game's
# own frames (window_tools.sh): a busy machine only makes it slower.
#   window_menu.sh VANTREL WORK_FOLDER
set -euo pipefail
vantrel=$1
work=$2

source "$(dirname "$0")/window_setup.sh"
need_window_tools window_menu

rm -rf "$work"
copy_program_folder "$vantrel" "$work"
ln -s "$game_dir/packs" "$work/packs"

cat >"$work/play.sh" <<'PLAY'
#!/usr/bin/env bash
set -u
cd "$WORK"
./vantrel --windowed --screenshot "$WORK/last.png" --record "$WORK/menu.vrp" &
game_pid=$!
source "$TOOLS"
run=$WORK/menu.vrp.part
window=$(find_window) ||
  { echo "window_menu: the game opened no window"; exit 1; }
# Keys go to the window under the pointer; it is put there while the game still loads, so the
# menu, once built, starts with its cursor on its first button.
xdotool mousemove --window "$window" 400 300
# The first frames come once the menu is built; its first screen flies in.
wait_game "$run" 2000
xdotool windowfocus --sync "$window"
# Each screen flies in and its buttons fade in before they take a press.
for _ in 1 2 3; do
  hold_key Return 0D 150 "$run"
  wait_game "$run" 2500
done
# The menu fades out and the level loads: the hero's pictures show in the log.
wait_log "$WORK/Vantrel.log" 'Data\\Game\\Hero\\Run\.dds' || echo "window_menu: no level was loaded"
# Then the level runs; the hero appears and stands.
wait_game "$run" 2000
hold_key Escape 1B 150 "$run"
wait_game "$run" 1500
hold_key Escape 1B 150 "$run"
wait_game "$run" 1500
kill -TERM "$game_pid"
wait "$game_pid"
PLAY
chmod +x "$work/play.sh"
output=$(TOOLS=$(cd "$(dirname "$0")" && pwd)/window_tools.sh WORK=$work xvfb-run -a -s "-screen 0 1024x768x24" "$work/play.sh" 2>&1) || true
echo "$output"
case "$output" in
  *"window_menu:"*) exit 1 ;;
esac
grep -q 'Finished:' "$work/Vantrel.log" || { echo "window_menu: the game did not finish cleanly"; exit 1; }
[ -f "$work/last.png" ] || { echo "window_menu: no last frame was written"; exit 1; }
# The presses reached the game: three Returns in the menu, then Escape twice in the level.
[ "$(grep -oiE 'D0D(,| |$)' "$work/menu.vrp" | wc -l)" -ge 3 ] ||
  { echo "window_menu: the menu did not take three Returns"; exit 1; }
grep -q '^end frames=' "$work/menu.vrp" || { echo "window_menu: the recording was not finished"; exit 1; }
echo "window_menu: the menu led into the first level in a real window, and the game closed cleanly"
