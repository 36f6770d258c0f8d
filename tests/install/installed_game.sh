#!/usr/bin/env bash
# The installed game run by a player: from any folder, with HOME and the XDG folders of its own.
# It starts, keeps its save, settings and log in the player's XDG folders (their defaults below
# HOME when the variables are unset), reads the save back on the next start, and writes nothing
# in the installed tree. The tree is compared file by file (names, sizes, times, contents): a
# read-only tree alone proves nothing when the tests run as root.
#   installed_game.sh TREE-FOLDER WORK-FOLDER
set -u
tree=$1
work=$2
game=$tree/usr/games/vantrel
shipped=$tree/usr/share/games/vantrel/Data/Config
fail() { echo "installed_game: $*"; exit 1; }

snapshot() {
  (cd "$tree" && find . -printf '%p %y %m %s %T@\n' | sort && find . -type f -exec sha256sum {} + | sort -k 2)
}

rm -rf "$work"
mkdir -p "$work/elsewhere" "$work/home"
before=$(snapshot)

# run NAME [VAR=VALUE...]: one headless run from an unrelated folder; its output in NAME.out.
run() {
  local name=$1
  shift
  (cd "$work/elsewhere" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_STATE_HOME \
    SDL_AUDIODRIVER=dummy "$@" "$game" --headless --frames 30) >"$work/$name.out" 2>&1
  local status=$?
  [ $status = 0 ] || { cat "$work/$name.out"; fail "run '$name' ended with status $status"; }
}

xdg=(HOME="$work/home" XDG_DATA_HOME="$work/xdg/data" XDG_CONFIG_HOME="$work/xdg/config"
  XDG_STATE_HOME="$work/xdg/state")
save=$work/xdg/data/vantrel/data.prf
log=$work/xdg/state/vantrel/Vantrel.log

run first "${xdg[@]}"
[ -s "$save" ] || fail "no save at $save"
cmp -s "$shipped/Config.ini" "$work/xdg/config/vantrel/Config.ini" || fail "Config.ini not copied"
cmp -s "$shipped/Controls.ini" "$work/xdg/config/vantrel/Controls.ini" || fail "Controls.ini not copied"
grep -q '^Started: ' "$log" && grep -q '^Finished: ' "$log" || fail "no whole log at $log"
[ -z "$(ls -A "$work/home")" ] || fail "files written in HOME beside the XDG folders: $(ls -A "$work/home")"

# The second start reads the save it wrote, and finds nothing wrong with it.
run second "${xdg[@]}"
if grep -q 'Save file' "$log"; then fail "the second run could not use its save: $(grep 'Save file' "$log")"; fi

# A damaged save in the player's folder is told in the log and kept aside, never lost.
head -c 12 "$save" >"$save.cut" && mv "$save.cut" "$save"
run damaged "${xdg[@]}"
grep -q 'Save file.*kept as' "$log" || fail "the damaged save was not told in the log: $(cat "$log")"
ls "$work/xdg/data/vantrel/data.prf.bad"* >/dev/null 2>&1 || fail "the damaged save was not kept"

# Without the XDG variables, the folders are their defaults below HOME.
run defaults HOME="$work/home2"
for file in .local/share/vantrel/data.prf .config/vantrel/Config.ini .config/vantrel/Controls.ini \
  .local/state/vantrel/Vantrel.log; do
  [ -f "$work/home2/$file" ] || fail "no ~/$file with the XDG variables unset"
done

[ "$before" = "$(snapshot)" ] || {
  diff <(echo "$before") <(snapshot)
  fail "the installed tree changed"
}
echo "installed_game: four runs, the player's files in their folders, the installed tree untouched"
