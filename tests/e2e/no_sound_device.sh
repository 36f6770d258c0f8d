#!/usr/bin/env bash
# A machine without a sound card: the game asks for the device once, says so in one line of its
# log and plays on silently, and ALSA's own complaints stay off the terminal (it wrote eight lines
# for every sound the game loaded). An ALSA device name that names nothing stands in for the
# missing card. Runs in a copy of the program folder, so its log is its own.
#   no_sound_device.sh VANTREL WORK_FOLDER
set -euo pipefail
vantrel=$1
work=$2

source "$(dirname "$0")/window_setup.sh"
rm -rf "$work"
copy_program_folder "$vantrel" "$work"
cd "$work"
status=0
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=vantrel_no_such_device \
  ./vantrel --frames 30 >stdout.txt 2>stderr.txt || status=$?
cat stderr.txt
[ "$status" = 0 ] || { echo "no_sound_device: exit status $status"; exit 1; }
lines=$(wc -l <stderr.txt)
[ "$lines" -eq 0 ] || { echo "no_sound_device: $lines lines on stderr"; exit 1; }
said=$(grep -c '^No sound device: ' Vantrel.log || true)
[ "$said" = 1 ] || { echo "no_sound_device: the log says \"No sound device\" $said times"; exit 1; }
grep -q 'Finished:' Vantrel.log || { echo "no_sound_device: the game did not finish cleanly"; exit 1; }
