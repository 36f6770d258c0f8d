#!/usr/bin/env bash
# The editor in a real X11 window (a virtual X server), worked with the mouse: on a copy of a
# shipped pack, a click paints one cell and a drag fills a rectangle with the chosen tile; Ctrl+S
# saves the copy into Data/MyPacks. The saved pack, taken apart by lpkc, must differ from the
# shipped one in those cells, all ladders: one alone and a block of at least 2 x 2. Then, from the
# main menu and with the mouse alone, a new pack's level is made, test-played to a win, kept as
# proven, saved and found in the Play menu. Runs in a copy of the program folder; each run is
# recorded so every wait follows the game's own frames (window_tools.sh).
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

# Runs the play script $1 on a virtual X server and fails when its output holds $2.
run_play() {
  local output
  chmod +x "$work/$1"
  output=$(TOOLS=$(cd "$(dirname "$0")" && pwd)/window_tools.sh WORK=$work xvfb-run -a -s "-screen 0 1024x768x24" "$work/$1" 2>&1) || true
  echo "$output"
  case "$output" in
    *"$2"*) exit 1 ;;
  esac
}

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
run_play play.sh "window_editor:"
saved="$work/Data/MyPacks/First steps copy.lpk"
[ -f "$saved" ] || { echo "window_editor: no pack was saved in Data/MyPacks"; exit 1; }
"$lpkc" decompile "$saved" "$work/saved" >/dev/null
"$lpkc" decompile "$game_dir/packs/standard/00_first_steps.lpk" "$work/shipped" >/dev/null
# The tile rows of a level source.
tiles() { awk '/^tiles:/ { on = 1; next } on && /^$/ { exit } on' "$1"; }
# The tile rows of level 1, before and after: the cells the mouse painted now hold the tile.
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

# Then a level of its own, from the main menu, with the mouse alone: Editor, New (the proposed
# name is taken with Done), the hero start, a gem and an exit on the new level's floor from the
# palette, Test-play, the hero walked to the exit by holding the button over it, "Keep as proof",
# Save, Back to the pack list, Back to the menu, and Play.
cat >"$work/play2.sh" <<'PLAY'
#!/usr/bin/env bash
set -u
cd "$WORK"
./vantrel --windowed --record "$WORK/own.vrp" &
game_pid=$!
source "$TOOLS"
run=$WORK/own.vrp.part
log=$WORK/Vantrel.log
shot() { import -window root "$WORK/$1.png" 2>/dev/null || true; }
window=$(find_window) || { echo "window_editor failed: the game opened no window"; exit 1; }
# A step that never comes must not hold the test: every wait ends with the game.
(sleep 300; kill -TERM "$game_pid" 2>/dev/null) >/dev/null 2>&1 &
watchdog=$!
xdotool windowfocus --sync "$window"
wait_game "$run" 3500
pointer_mode "$run"
echo "window_editor: absolute pointer: $absolute_pointer"
cursor_to 400 438 2 "$run"  # the main menu's Editor
click "$run"
wait_game "$run" 1500
cursor_to 64 550 2 "$run"  # New
click "$run"
wait_game "$run" 500
cursor_to 324 353 2 "$run"  # Done: the proposed name
click "$run"
wait_game "$run" 1000
# The new level's floor is the view's row 12; the hero stands on it at column 2, the gem at 5,
# the exit at 8. The palette's line i lies at y = 14 + 20 i.
for placed in "114 100" "154 220" "134 340"; do
  set -- $placed
  cursor_to 700 "$1" 2 "$run"
  click "$run"
  cursor_to "$2" 460 2 "$run"
  click "$run"
done
shot level
# Back with the changes unsaved asks first; Cancel stays.
cursor_to 759 548 2 "$run"
click "$run"
wait_game "$run" 300
shot unsaved_question
cursor_to 572 322 2 "$run"
click "$run"
cursor_to 681 438 2 "$run"  # Test-play
click "$run"
wait_log "$log" 'Editor: test-playing level 1' || echo "window_editor failed: no test-play began"
wait_game "$run" 2500
# The hero walks toward the cursor while the button is held: over the exit's column.
cursor_to 340 300 1 "$run"
hold_button 1 6000 "$run"
wait_game "$run" 2000
shot won
cursor_to 400 308 1 "$run"  # "Press Enter to go on" on the won panel
click "$run"
wait_game "$run" 2500
shot keep_proof
cursor_to 314 322 2 "$run"  # Keep as proof
click "$run"
wait_log "$log" 'Editor: level 1 of My levels is proven' || echo "window_editor failed: the won run was not kept as the proof"
cursor_to 759 438 2 "$run"  # Save
click "$run"
wait_log "$log" 'Editor: saved .*My levels\.lpk' || echo "window_editor failed: the own pack was not saved"
wait_game "$run" 500
cursor_to 759 548 2 "$run"  # Back to the pack list
click "$run"
wait_game "$run" 800
shot packs
cursor_to 736 550 2 "$run"  # Back to the menu
click "$run"
wait_game "$run" 3000
cursor_to 400 278 2 "$run"  # Play
click "$run"
wait_game "$run" 2500
cursor_to 400 298 2 "$run"  # Normal
click "$run"
wait_game "$run" 2500
# The own packs follow the shipped ones: the next-pack arrow until the new pack's card shows.
cursor_to 250 398 2 "$run"
for _ in 1 2 3 4 5; do click "$run"; done
wait_game "$run" 1000
shot play
kill -TERM "$game_pid"
wait "$game_pid"
kill "$watchdog" 2>/dev/null
PLAY
run_play play2.sh "window_editor failed:"
own="$work/Data/MyPacks/My levels"
[ -f "$own.lpk" ] || { echo "window_editor: the new pack is not in Data/MyPacks"; exit 1; }
# The level holds what the mouse put there: the hero's start, the gem and the exit.
"$lpkc" decompile "$own.lpk" "$work/own" >/dev/null
row=$(tiles "$work/own/01.lvl" | sed -n 28p)
[ "${row:2:1}${row:8:1}" = PE ] || { echo "window_editor: the new level's row 28 is '$row'"; exit 1; }
# The Play menu listed the pack once it was saved.
awk '/Editor: saved .*My levels\.lpk/ { saved = 1 } saved && /Menu: the pack Data.MyPacks.My levels\.lpk/ { found = 1 }
     END { exit !found }' "$work/Vantrel.log" || { echo "window_editor: the Play menu did not list the new pack"; exit 1; }
# Its proof ("1 of 1 proven" on the pack list) is the won test-play, and plays back to a win.
[ "$(wc -l <"$own.proofs/proofs.txt")" = 1 ] || { echo "window_editor: the pack has no one proof"; exit 1; }
(cd "$work" && ./vantrel --replay "$own.proofs/01.vrp" --check --headless --append-log >/dev/null) ||
  { echo "window_editor: the kept proof does not win"; exit 1; }
echo "window_editor: a level made, proven by playing, saved and found in the Play menu with the mouse"
