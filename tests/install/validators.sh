#!/usr/bin/env bash
# The installed desktop entry and AppStream metadata pass their validators (offline, as in CI),
# the manual page describes exactly the options `--help` lists, and `--version` names the version
# the build was made with.
#   validators.sh TREE-FOLDER VERSION
set -u
tree=$1
version=$2
fail() { echo "validators: $*"; exit 1; }

desktop-file-validate "$tree/usr/share/applications/vantrel.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$tree/usr/share/metainfo/vantrel.metainfo.xml" || fail "metainfo"

help_options=$("$tree/usr/games/vantrel" --help | grep -oE '^  --[a-z]+' | tr -d ' ' | sort)
# Each option of the manual is the line after a .TP paragraph mark.
manual_options=$(zcat "$tree/usr/share/man/man6/vantrel.6.gz" | grep -A1 '^\.TP' | grep -E '^\.BI? \\-\\-' |
  sed -E 's/^\.BI? \\-\\-([a-z]+).*/--\1/' | sort)
[ -n "$help_options" ] || fail "--help lists no options"
[ "$help_options" = "$manual_options" ] || {
  diff <(echo "$help_options") <(echo "$manual_options")
  fail "the manual page's options (right) differ from --help's (left)"
}
said=$("$tree/usr/games/vantrel" --version)
[ "$said" = "Pelko: Vantrel $version" ] || fail "--version says '$said', not version $version"
echo "validators: desktop entry, metainfo and manual page pass"
