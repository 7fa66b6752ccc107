#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators, and agree with each
# other on the application's id, its command and its icon.
set -euo pipefail
dir=${1:?usage: desktop_files.sh PACKAGING-FOLDER}
id=org.skirmark.Skirmark
desktop=$dir/$id.desktop
metainfo=$dir/$id.metainfo.xml

fail() { echo "FAIL: $*"; exit 1; }

desktop-file-validate "$desktop" || fail "desktop-file-validate refused $desktop"
# --no-net: the validator must not reach out to check the home page.
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli refused $metainfo"

key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = skirmark ] || fail "the desktop entry does not start skirmark"
[ "$(key Icon)" = skirmark ] || fail "the desktop entry's icon is not named skirmark"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
echo "desktop entry and metainfo valid"
