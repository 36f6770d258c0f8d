#!/usr/bin/env bash
# `cpack -G DEB` makes vantrel_<version>_<arch>.deb holding the game, its data and its desktop
# pieces and none of the build tools, with the shared libraries it needs as dependencies, its
# copyright file and changelog; lintian finds no error in it. It packs into a folder of its own,
# so that it can run beside the rest of the suite.
#   debian_package.sh BUILD-FOLDER WORK-FOLDER VERSION
set -u
build=$1
work=$2
version=$3
fail() { echo "debian_package: $*"; exit 1; }

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  fail "cpack failed"
}
deb=$work/vantrel_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$work")"

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for file in ./usr/games/vantrel ./usr/share/games/vantrel/Data/Config/Config.ini \
  ./usr/share/games/vantrel/packs/standard/00_first_steps.lpk \
  ./usr/share/applications/vantrel.desktop ./usr/share/metainfo/vantrel.metainfo.xml \
  ./usr/share/man/man6/vantrel.6.gz ./usr/share/doc/vantrel/copyright \
  ./usr/share/doc/vantrel/changelog.gz; do
  grep -qxF "$file" <<<"$contents" || fail "$file is not in the package"
done
for size in 16 32 48 64 128 256; do
  icon=./usr/share/icons/hicolor/${size}x${size}/apps/vantrel.png
  grep -qxF "$icon" <<<"$contents" || fail "$icon is not in the package"
done
tools=$(grep -E '/(assetgen|lpkc|solver|arfpack|[a-z_]+_tests|[a-z_]*bench[a-z_]*)$' <<<"$contents")
[ -z "$tools" ] || fail "build tools in the package: $tools"

info=$(dpkg-deb -I "$deb")
echo "$info"
depends=$(grep -E '^ Depends:' <<<"$info")
for library in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libepoxy0 libc6 libgl1; do
  grep -qE "[ ,]$library( |,|$)" <<<"$depends" || fail "Depends does not name $library: $depends"
done
grep -qE '^ Version: '"$version"'$' <<<"$info" || fail "the package's version is not $version"

# The copyright file is machine-readable and names what the game bundles; the changelog's newest
# entry is this version.
mkdir -p "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
doc=$work/unpacked/usr/share/doc/vantrel
head -1 "$doc/copyright" | grep -qE '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "the copyright file is not in the machine-readable format"
for licence in OFL-1.1 bitstream-vera Expat; do
  grep -qE "^License: $licence$" "$doc/copyright" || fail "the copyright file has no $licence text"
done
zcat "$doc/changelog.gz" | head -1 | grep -qF "vantrel ($version)" ||
  fail "the changelog's newest entry is not $version: $(zcat "$doc/changelog.gz" | head -1)"

command -v lintian >/dev/null || fail "lintian is missing (scripts/bootstrap installs it)"
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || {
  cat "$work/lintian.log"
  fail "lintian finds errors in the package"
}
echo "debian_package: $(basename "$deb") holds the game and depends on its libraries"
