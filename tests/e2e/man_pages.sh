#!/usr/bin/env bash
# The man pages keep up with the programs: every option and environment variable that a
# program's --help lists has an entry of its own in the program's page, and every option the
# page has an entry for is one the program still knows.
set -euo pipefail
skirmark=${1:?usage: man_pages.sh SKIRMARK SKIRMARK-BOT PACKAGING-FOLDER}
bot=${2:?usage: man_pages.sh SKIRMARK SKIRMARK-BOT PACKAGING-FOLDER}
dir=${3:?usage: man_pages.sh SKIRMARK SKIRMARK-BOT PACKAGING-FOLDER}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The names in the first column of --help ("  --port N", "  --help, --version",
# "  SKIRMARK_AUTOPLAY_PACE=F"), one a line; continuation lines are indented further.
help_names() {
    sed -n 's/^  \([^ ].*\)$/\1/p' | sed 's/   .*//' | tr ',' '\n' |
        awk '{print $1}' | sed 's/=.*//' | grep -E '^(-|/[A-Z]+$|[A-Z][A-Z_]+$)' | sort -u
}

# The heads of the page's entries: the first word of the line after each .TP, with the
# escaped hyphens and a trailing "=" removed.
page_heads() {
    awk 'after_tp { print $2; after_tp = 0 } /^\.TP/ { after_tp = 1 }' "$1" |
        sed 's/\\-/-/g; s/"//g; s/=$//' | sort -u
}

check() { # PAGE HELP-TEXT
    local page=$dir/$1 names heads
    names=$(help_names <<<"$2")
    heads=$(page_heads "$page")
    # A parser that found nothing would let every page pass.
    grep -qx -- --help <<<"$names" || fail "no --help among the options read from $1's program"
    for name in $names; do
        grep -qx -- "$name" <<<"$heads" || fail "$1 has no entry for $name"
    done
    for head in $(grep -E '^(--|/[A-Z]+$)' <<<"$heads"); do
        grep -qx -- "$head" <<<"$names" || fail "$1 has an entry for $head, which --help lacks"
    done
}

# Every exit status --help gives ("64 for ...", "1 when ...") is in the page's EXIT STATUS.
check_exit_statuses() { # PAGE HELP-TEXT
    local page=$dir/$1 statuses section
    statuses=$(sed -n '/^Exit status/,/^$/p' <<<"$2" | tr '\n' ' ' |
        grep -oE '(^|[ (])[0-9]+ (for|when|after|otherwise)' | awk '{print $1}' | sort -u)
    [ -n "$statuses" ] || fail "no exit status read from the --help of $1's program"
    section=$(sed -n '/^\.SH EXIT STATUS/,/^\.SH [^E]/p' "$page")
    for status in $statuses; do
        grep -qE "(^|[^0-9.])$status([^0-9]|$)" <<<"$section" ||
            fail "$1 does not give exit status $status in EXIT STATUS"
    done
}

for program in skirmark skirmark-bot; do
    [ $program = skirmark ] && path=$skirmark || path=$bot
    help=$(QT_QPA_PLATFORM=offscreen "$path" --help)
    check $program.6 "$help"
    check_exit_statuses $program.6 "$help"
done
# Not in --help, but it decides where the settings are kept.
page_heads "$dir/skirmark.6" | grep -qx XDG_CONFIG_HOME || fail "skirmark.6 has no entry for XDG_CONFIG_HOME"

[ "$failures" -eq 0 ] || exit 1
echo "every option of --help has its entry in the man pages"
