#!/usr/bin/env bash
# Installs the game into a fresh DESTDIR under the prefix /usr, as the package does, checks that
# every piece of a desktop game is there and nothing of the build tools, and makes the tree
# read-only for the tests that run the installed game.
#   install_tree.sh BUILD-FOLDER TREE-FOLDER
set -u
build=$1
tree=$2
fail() { echo "install_tree: $*"; exit 1; }

if [ -d "$tree" ]; then chmod -R u+w "$tree" && rm -rf "$tree"; fi
mkdir -p "$tree"
DESTDIR=$tree cmake --install "$build" --prefix /usr >"$tree.log" 2>&1 || {
  cat "$tree.log"
  fail "cmake --install failed"
}

data=usr/share/games/vantrel
for file in usr/games/vantrel "$data/Data/Config/Config.ini" "$data/Data/Config/Controls.ini" \
  "$data/packs/standard/00_first_steps.lpk" usr/share/applications/vantrel.desktop \
  usr/share/metainfo/vantrel.metainfo.xml usr/share/man/man6/vantrel.6.gz; do
  [ -f "$tree/$file" ] || fail "/$file is not installed"
done
[ -x "$tree/usr/games/vantrel" ] || fail "/usr/games/vantrel cannot be run"
for size in 16 32 48 64 128 256; do
  icon=$tree/usr/share/icons/hicolor/${size}x${size}/apps/vantrel.png
  case $(file -b "$icon" 2>&1) in
    "PNG image data, $size x $size, 8-bit/color RGBA"*) ;;
    *) fail "the ${size}px icon is not a $size by $size PNG: $(file -b "$icon" 2>&1)" ;;
  esac
done

# Only the game: no build tools, tests or benchmarks, and none of the files a player writes when
# the game runs from the build's program folder.
unwanted=$(cd "$tree" && find . \( -name 'assetgen*' -o -name 'lpkc*' -o -name 'solver*' \
  -o -name 'arfpack*' -o -name '*_tests' -o -name '*bench*' -o -name 'data.prf*' \
  -o -name 'Vantrel.log' -o -name 'Highscore*' -o -name '*.tmp' \) -print)
[ -z "$unwanted" ] || fail "installed but not part of the game: $unwanted"

chmod -R a-w "$tree"
echo "install_tree: installed into $tree"
