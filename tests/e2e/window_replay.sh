#!/usr/bin/env bash
# Plays a level in a real X11 window (a virtual X server), with keys and mouse buttons sent
# through the X server the way a player's would come, records the run, and plays the recording
# back headless: it must end as recorded, on the same last frame, pixel for pixel.
#   window_replay.sh VANTREL LPKC LEVEL_FOLDER WORK_FOLDER
set -euo pipefail
vantrel=$1
lpkc=$2
level_folder=$3
work=$4

for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "window_replay: $tool is missing (scripts/bootstrap installs it)"; exit 1; }
done

rm -rf "$work"
mkdir -p "$work"
"$lpkc" compile "$level_folder" "$work/window.lpk"

cat >"$work/play.sh" <<'EOF'
#!/usr/bin/env bash
set -u
"$VANTREL" --windowed --pack "$WORK/window.lpk" --record "$WORK/window.vrp" \
  --screenshot "$WORK/window.png" &
pid=$!
source "$TOOLS"
window=$(find_window "$pid") ||
  { echo "window_replay: the game opened no window"; kill "$pid"; exit 1; }
# Loading is over once the log stops growing; then the hero appears, and input is locked until
# he stands.
wait_for_log "$(dirname "$VANTREL")/Vantrel.log"
sleep 3
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 400 300
sleep 0.3
xdotool keydown Right; sleep 0.8; xdotool keyup Right
sleep 0.3
xdotool keydown z; sleep 0.1; xdotool keyup z
sleep 0.8
xdotool mousedown 3; sleep 0.1; xdotool mouseup 3
sleep 0.8
xdotool mousemove_relative 30 0
sleep 0.2
xdotool keydown Left; sleep 0.5; xdotool keyup Left
xdotool keydown Up; sleep 0.3; xdotool keyup Up
sleep 0.3
# Closing the window the way a desktop does: the game finishes its frame and writes the end.
kill -TERM "$pid"
wait "$pid"
EOF
chmod +x "$work/play.sh"
TOOLS=$(cd "$(dirname "$0")" && pwd)/window_tools.sh VANTREL=$vantrel WORK=$work xvfb-run -a -s "-screen 0 1024x768x24" "$work/play.sh"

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

output=$("$vantrel" --headless --replay "$replay" --screenshot "$work/headless.png")
echo "$output"
expected="replay: ${end_line#end }"
[ "$output" = "$expected" ] || { echo "window_replay: the headless run ended otherwise"; exit 1; }
cmp "$work/window.png" "$work/headless.png" ||
  { echo "window_replay: the last frames differ"; exit 1; }
echo "window_replay: the window's run played back headless to the same last frame"
