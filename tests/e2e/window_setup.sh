# Shared by the window tests before they start their virtual X server (sourced).

# Stops the test, naming it ($1), when a tool it needs is not installed.
need_window_tools() {
  local tool
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "$1: $tool is missing (scripts/bootstrap installs it)"; exit 1; }
  done
}

# Copies the program folder of the game $1 into the new folder $2, without the save file and the
# player's own packs and replays, so that what the test's game writes is its own, whatever else runs beside
# it. Sets game_dir to the original program folder.
copy_program_folder() {
  game_dir=$(cd "$(dirname "$1")" && pwd)
  mkdir -p "$2"
  cp "$1" "$2/vantrel"
  cp -r "$game_dir/Data" "$2/Data"
  rm -rf "$2/Data/data.prf" "$2/Data/MyPacks" "$2/Data/Replays"
}
