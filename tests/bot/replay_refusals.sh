#!/usr/bin/env bash
# Replay files are untrusted input. skirmark-bot --replay refuses each hostile file with its
# reason (and its line) and the exit status its --help gives, at once and in bounded memory:
# a named pipe, a device and a folder are never read, a 64 MB name is not read whole. A good
# file exits 0, and a --replay without its file is a usage error for both programs.
set -euo pipefail
bot=${1:?usage: replay_refusals.sh SKIRMARK-BOT SKIRMARK SAMPLE.replay}
game=${2:?usage: replay_refusals.sh SKIRMARK-BOT SKIRMARK SAMPLE.replay}
sample=${3:?usage: replay_refusals.sh SKIRMARK-BOT SKIRMARK SAMPLE.replay}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The sample with line N replaced by TEXT, TEXT followed by COUNT bytes of CHAR and a tail.
with_line() { # N PREFIX CHAR COUNT SUFFIX OUT
    {
        head -n "$(($1 - 1))" "$sample"
        printf '%s' "$2"
        head -c "$4" /dev/zero | tr '\0' "$3"
        printf '%s\n' "$5"
        tail -n "+$(($1 + 1))" "$sample"
    } >"$6"
}
mkfifo "$work/pipe.replay"
mkdir "$work/folder.replay"
with_line 5 "player 1 join " N $((64 << 20)) "" "$work/name.replay"
with_line 31 "m 20 0 0 s ch~" c $((64 << 20)) "~" "$work/chat.replay"
with_line 31 "m 20 0 0 s gn~" 7 $((16 << 20)) "~" "$work/digits.replay"
with_line 31 "m 20 0 0 s gn~" 5 1 "~" "$work/field.replay"
[ "$(sed -n 31p "$sample" | cut -d' ' -f1-2,6)" = "m 20 gn~~" ] ||
    fail "line 31 of the sample is not the end of a turn"

# Each case: its file, the exit status --help gives and what standard error must say.
cases=(
    "$sample|0|"
    "$work/none.replay|2|none.replay: the file cannot be opened: No such file or directory"
    "$work/folder.replay|2|folder.replay: it is a folder, not a replay file"
    "$work/pipe.replay|2|pipe.replay: it is a named pipe (FIFO), not a replay file"
    "/dev/zero|2|/dev/zero: it is a device, not a replay file"
    "$work/name.replay|2|name.replay: line 5: the name of player 1 is longer than 20 characters"
    "$work/chat.replay|2|chat.replay: line 31: the message is longer than 65536 bytes"
    "$work/digits.replay|2|digits.replay: line 31: the message is longer than 65536 bytes"
    "$work/field.replay|2|field.replay: line 31: the message has no fields"
)
measure=()
[ -x /usr/bin/time ] && measure=(/usr/bin/time -f %M -o "$work/rss")
for entry in "${cases[@]}"; do
    IFS='|' read -r file want says <<<"$entry"
    status=0
    # A file that blocks or reads without end is cut off here and fails.
    "${measure[@]}" timeout 20 "$bot" --replay "$file" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq "$want" ] || fail "$file: exit $status instead of $want: $(head -c 300 "$work/err")"
    if [ -n "$says" ]; then
        grep -q "^skirmark-bot: .*$(basename "$file"): " "$work/err" && grep -qF -- "$says" "$work/err" ||
            fail "$file: $(head -c 300 "$work/err")"
    else
        grep -q "^Match digest: " "$work/out" || fail "the good file printed no match digest"
    fi
    # Reading a 64 MB file whole would take at least 64 MB more than the good file.
    [ ${#measure[@]} -gt 0 ] || continue
    rss=$(tail -n 1 "$work/rss")
    [ "$file" = "$sample" ] && base=$rss
    if [ -f "$file" ] && [ "$(stat -c %s "$file")" -gt $((64 << 20)) ]; then
        [ $((rss - base)) -lt $((32 << 10)) ] ||
            fail "$file: the bot peaked at $rss KB, $base KB on the good file"
        echo "$(basename "$file"): peak $rss KB ($base KB on the good file)"
    fi
done

# --replay without its file: the usage error both --help pages give.
for program in "$bot" "$game"; do
    status=0
    QT_QPA_PLATFORM=offscreen "$program" --replay >/dev/null 2>"$work/err" || status=$?
    [ "$status" -eq 64 ] || fail "$program --replay exited $status instead of 64"
    QT_QPA_PLATFORM=offscreen "$program" --help | tr '\n' ' ' | grep -q "64 for a command line that cannot" ||
        fail "$program --help does not give 64 for a usage error"
done
QT_QPA_PLATFORM=offscreen "$game" --help | tr '\n' ' ' | grep -q -- "--replay without its file" ||
    fail "skirmark --help does not say that --replay without its file is a usage error"

[ "$failures" -eq 0 ] || exit 1
echo "every hostile replay refused with its reason"
