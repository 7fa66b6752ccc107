#!/usr/bin/env bash
# Checks that the licences ship whole: the machine-readable copyright file COPYRIGHT holds the
# full legal code of CC-BY-SA-4.0 (Debian has no common licence file for it) and points to
# Debian's GPL-3 for the code; COPYING, when given, is the GPL-3 word for word.
set -euo pipefail
copyright=${1:?usage: licences.sh COPYRIGHT [COPYING]}
copying=${2:-}

fail() { echo "FAIL: $*"; exit 1; }

[ -f "$copyright" ] || fail "$copyright is missing"
# The stand-alone CC-BY-SA-4.0 paragraph, unfolded: continuation lines lose their first space
# and " ." stands for a blank line.
text=$(awk -v prev="" '
    on && (/^$/ || /^[^ \t]/) { exit }
    on { line = substr($0, 2); print (line == "." ? "" : line); next }
    prev == "" && $0 == "License: CC-BY-SA-4.0" { on = 1 }
    { prev = $0 }' "$copyright")
[ -n "$text" ] || fail "$copyright has no stand-alone CC-BY-SA-4.0 paragraph"
[ "$(head -n 1 <<<"$text")" = "Attribution-ShareAlike 4.0 International" ] ||
    fail "the CC-BY-SA-4.0 text does not begin with the licence's title"
[ "$(tail -n 1 <<<"$text")" = "Creative Commons may be contacted at creativecommons.org." ] ||
    fail "the CC-BY-SA-4.0 text does not run to its end"
headings=$(grep -E '^Section [0-9]+ -- ' <<<"$text" | paste -sd'|')
expected="Section 1 -- Definitions.|Section 2 -- Scope.|Section 3 -- License Conditions.|\
Section 4 -- Sui Generis Database Rights.|\
Section 5 -- Disclaimer of Warranties and Limitation of Liability.|\
Section 6 -- Term and Termination.|Section 7 -- Other Terms and Conditions.|\
Section 8 -- Interpretation."
[ "$headings" = "$expected" ] ||
    fail "the CC-BY-SA-4.0 text lacks sections; its headings are: $headings"

grep -q '^ version 3 can be found in "/usr/share/common-licenses/GPL-3".$' "$copyright" ||
    fail "the GPL-3.0-or-later paragraph does not point to /usr/share/common-licenses/GPL-3"
if [ -n "$copying" ]; then
    cmp -s "$copying" /usr/share/common-licenses/GPL-3 ||
        fail "$copying is not the GNU General Public License version 3"
fi
echo "the licences ship whole"
