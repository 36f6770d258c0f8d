#!/usr/bin/env bash
# Levels on the command line count from 1, as the game shows them: `--level 0` is a mistake,
# answered with the usage and exit status 2 before anything starts.
#   level_zero.sh VANTREL PACK
set -u
output=$("$1" --headless --pack "$2" --level 0 2>&1)
status=$?
echo "$output"
[ "$status" = 2 ] || { echo "level_zero: exit status $status, not 2"; exit 1; }
case "$output" in
  *"--level needs a level number from 1"*"Usage: vantrel"*) ;;
  *) echo "level_zero: no reason and usage were printed"; exit 1 ;;
esac
