#!/usr/bin/env bash
# The editor in a real X11 window (a virtual X server), worked with the mouse: on a copy of a
# shipped pack, a click paints one cell and a drag fills a rectangle with the chosen tile; Ctrl+S
# saves the copy into Data/MyPacks. The saved pack, taken apart by lpkc, must differ from the
# shipped one in those cells, all ladders: one alone and a block of at least 2 x 2. Runs in a copy of the program folder; the run
# is recorded so every wait follows the game's own frames (window_tools.sh).
#   window_editor.sh VANTREL LPKC WORK_FOLDER
set -euo pipefail
vantrel=$1
lpkc=$2
work=$3

source "$(dirname "$0")/window_setup.sh"
need_window_tools window_editor

rm -rf "$work"
copy_program_folder "$vantrel" "$work"
ln -s "$game_dir/packs" "$work/packs"

cat >"$work/play.sh" <<'PLAY'
#!/usr/bin/env bash
set -u
cd "$WORK"
./vantrel --windowed --edit "$WORK/packs/standard/00_first_steps.lpk" --record "$WORK/editor.vrp" &
game_pid=$!
source "$TOOLS"
run=$WORK/editor.vrp.part
window=$(find_window) || { echo "window_editor: the game opened no window"; exit 1; }
wait_game "$run" 3500
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 400 300
wait_game "$run" 300
# The ladder from the palette with the keys (Tab walks it), so the mouse only draws. Each Tab is
# let go at once: a key held while a busy machine draws slowly would repeat.
for _ in 1 2; do
  from=$(mark "$run")
  xdotool key Tab
  wait_recorded "$run" "$from" " w=([^ ]*,)?D09(,| |\$)"
  wait_game "$run" 50
done
# Into the view's upper left, then a click on one cell.
from=$(mark "$run")
xdotool mousemove_relative -- -120 -90
wait_recorded "$run" "$from" " m=-"
wait_game "$run" 200
hold_button 1 100 "$run"
# A drag two cells right and two down of a cell further right.
from=$(mark "$run")
xdotool mousemove_relative 60 0
wait_recorded "$run" "$from" " m=[1-9]"
wait_game "$run" 200
from=$(mark "$run")
xdotool mousedown 1
wait_recorded "$run" "$from" " m=-?[0-9]+,-?[0-9]+,-?[0-9]+,[13579bdf]( |$)"
wait_game "$run" 100
from=$(mark "$run")
xdotool mousemove_relative 45 45
wait_recorded "$run" "$from" " m=[1-9]"
wait_game "$run" 200
from=$(mark "$run")
xdotool mouseup 1
wait_recorded "$run" "$from" " m=-?[0-9]+,-?[0-9]+,-?[0-9]+,[02468ace]( |$)"
wait_game "$run" 200
xdotool key ctrl+s
wait_log "$WORK/Vantrel.log" 'Editor: saved' || echo "window_editor: the pack was not saved"
wait_game "$run" 300
kill -TERM "$game_pid"
wait "$game_pid"
PLAY
chmod +x "$work/play.sh"
output=$(TOOLS=$(cd "$(dirname "$0")" && pwd)/window_tools.sh WORK=$work xvfb-run -a -s "-screen 0 1024x768x24" "$work/play.sh" 2>&1) || true
echo "$output"
case "$output" in
  *"window_editor:"*) exit 1 ;;
esac
saved="$work/Data/MyPacks/First steps copy.lpk"
[ -f "$saved" ] || { echo "window_editor: no pack was saved in Data/MyPacks"; exit 1; }
"$lpkc" decompile "$saved" "$work/saved" >/dev/null
"$lpkc" decompile "$game_dir/packs/standard/00_first_steps.lpk" "$work/shipped" >/dev/null
# The tile rows of level 1, before and after: the cells the mouse painted now hold the tile.
tiles() { awk '/^tiles:/ { on = 1; next } on && /^$/ { exit } on' "$1"; }
painted=$(paste -d '\n' <(tiles "$work/shipped/01.lvl") <(tiles "$work/saved/01.lvl") |
  awk 'NR % 2 == 1 { before = $0; next }
       { row = (NR / 2) - 1
         for (c = 1; c <= length($0); ++c)
           if (substr($0, c, 1) != substr(before, c, 1)) print c - 1, row }')
count=$(echo "$painted" | grep -c . || true)
echo "window_editor: painted cells (column row): $(echo "$painted" | tr '\n' ';')"
[ "$count" -ge 5 ] || { echo "window_editor: expected a cell and a filled rectangle, got $count cells"; exit 1; }
# The drag made a block: some painted cell has painted cells to its right, below and diagonally.
block=$(echo "$painted" | awk '{ cell[$1 "," $2] = 1 }
  END { for (k in cell) { split(k, p, ","); c = p[1]; r = p[2]
          if (((c + 1) "," r) in cell && (c "," (r + 1)) in cell && ((c + 1) "," (r + 1)) in cell) { print 1; exit } } }')
[ "$block" = 1 ] || { echo "window_editor: the drag filled no rectangle"; exit 1; }
# And with the tile chosen: every painted cell holds a ladder.
others=$(paste -d '\n' <(tiles "$work/shipped/01.lvl") <(tiles "$work/saved/01.lvl") |
  awk 'NR % 2 == 1 { before = $0; next }
       { for (c = 1; c <= length($0); ++c)
           if (substr($0, c, 1) != substr(before, c, 1) && substr($0, c, 1) != "H") n++ }
       END { print n + 0 }')
[ "$others" = 0 ] || { echo "window_editor: $others painted cells hold something else than a ladder"; exit 1; }
echo "window_editor: the mouse painted and filled in a real window, and the copy was saved"
