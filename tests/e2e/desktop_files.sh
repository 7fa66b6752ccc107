#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators, and agree with each
# other on the application's id, its command and its icon; the metainfo's screenshots are
# pictures of docs/screenshots and its home page is the package's.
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
[ "$(key StartupNotify)" = true ] || fail "the desktop entry does not ask for startup notification"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"

home=https://skirmark.org/
grep -q "<url type=\"homepage\">$home</url>" "$metainfo" || fail "the metainfo's home page is not $home"
grep -qx "Source: $home" "$dir/copyright" || fail "the copyright file's source is not $home"
# The home page serves docs/screenshots as screenshots/: every image named is one of them.
shots=$(sed -n 's|^ *<image>\(.*\)</image>$|\1|p' "$metainfo")
[ -n "$shots" ] || fail "the metainfo has no screenshots"
for url in $shots; do
    [[ $url == "${home}screenshots/"*.png ]] || fail "screenshot $url is not under ${home}screenshots/"
    [ -f "$dir/../docs/screenshots/$(basename "$url")" ] ||
        fail "screenshot $url is not in docs/screenshots"
done
# Every language the game speaks names and describes it in the menus and the software centre.
for lang in de fr; do
    for field in Name GenericName Comment Keywords; do
        [ -n "$(key "$field\\[$lang\\]")" ] || fail "the desktop entry has no $field[$lang]"
    done
    for element in name summary p; do
        grep -q "<$element xml:lang=\"$lang\">" "$metainfo" ||
            fail "the metainfo has no $element in $lang"
    done
done
echo "desktop entry and metainfo valid"

