#!/usr/bin/env bash
# SIGTERM (logging out), SIGINT (Ctrl+C) and SIGHUP (the terminal closed) end a copy as a user
# who quits: a match under way is left with "lv", the replay is saved ending with it, the
# settings stay as the dialogs saved them, and the copy exits 0. The other copy says at once
# that the opponent left, instead of waiting a minute for a connection that will not come back.
# Outside a match the copy just quits with 0.
#
# Each row of the table is one pair of copies, all rows side by side: the window (offscreen,
# --autoplay, joining) or a bot (hosting) is the copy signalled, a bot the other one. It prints
# the time from the first signal to the other copy's line.
#
#   quit_signals.sh PROGRAM SKIRMARK-BOT
set -euo pipefail
program=$(realpath "${1:?usage: quit_signals.sh PROGRAM SKIRMARK-BOT}")
bot=$(realpath "${2:?usage: quit_signals.sh PROGRAM SKIRMARK-BOT}")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# Under the sanitizers: what the system libraries of a real window keep until the end.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
pace=0.3   # quick, yet a turn lasts long enough to be signalled in the middle of it
limit=300  # tenths of a second: a generous deadline for every condition waited on

# name | signalled copy | its line that must have come so often before the signals | signals
# | how the signalled copy is started ("ignore-HUP": as under nohup).
rows=(
    "term-window | window | this side's turn | 2 | TERM | -"
    "int-window | window | the other side's turn | 1 | INT | -"
    "hup-window | window | this side's turn | 2 | HUP HUP | -"
    "term-bot | bot | Waiting for | 2 | TERM TERM | -"
    "int-bot | bot | Choose an action | 5 | INT | -"
    "hup-bot | bot | Waiting for | 2 | HUP | -"
    "nohup-bot | bot | Waiting for | 2 | HUP TERM | ignore-HUP"
    "no-match-window | window | listening | 1 | TERM | -"
    "no-match-bot | bot | Listening on port | 1 | HUP | -"
)

# A port nobody listens on, from a random place (the dialogs take 1 to 9999), none twice.
taken=" "
free_port() {
    local p first
    first=$((7600 + RANDOM % 2300))
    for p in $(seq "$first" $((first + 99))); do
        case "$taken" in *" $p "*) continue ;; esac
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then
            taken+="$p "
            echo "$p"
            return 0
        fi
    done
    return 1
}

# until TENTHS COMMAND...: true once COMMAND succeeds, false when TENTHS have passed.
until_true() {
    local tenths=$1 i
    shift
    for ((i = 0; i < tenths * 5; i++)); do
        "$@" && return 0
        sleep 0.02
    done
    return 1
}
# The conditions waited on (called through until_true).
# shellcheck disable=SC2317
seen() { [ -f "$1" ] && [ "$(grep -c -- "$2" "$1" || true)" -ge "$3" ]; }
# shellcheck disable=SC2317
listening() { ss -Hltn "sport = :$1" | grep -q .; }
# shellcheck disable=SC2317
gone() { ! kill -0 "$1" 2>/dev/null; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Starts the signalled copy of a row in DIR and sets `subject`.
start_signalled() { # dir kind port how
    local dir=$1
    # As a program started from a desktop or a terminal: a shell's background jobs ignore SIGINT.
    # shellcheck disable=SC2054
    local start=(env --default-signal=TERM,INT,HUP)
    # shellcheck disable=SC2054
    [ "$4" = ignore-HUP ] && start=(env --ignore-signal=HUP --default-signal=TERM,INT)
    if [ "$2" = window ]; then
        bash "$here/../../scripts/stage_copy.sh" "$program" "$dir/copy" False
        local role=(/CLIENT 127.0.0.1)
        [ -z "$3" ] || role=(/SERVER)
        HOME=$dir/home SKIRMARK_AUTOPLAY_PACE=$pace SKIRMARK_AUTOPLAY_PORT=${3:-$(cat "$dir/port")} \
            "${start[@]}" "$dir/copy/bin/skirmark" "${role[@]}" --autoplay --autoplay-games 1 \
            >"$dir/signalled.out" 2>"$dir/signalled.err" &
    else
        "${start[@]}" "$bot" --host --port 0 --name Ann --seed 11 --pace "$pace" \
            --settings "$dir/bot.ini" --save-replays "$dir/copy/bin/matches" \
            >"$dir/signalled.out" 2>"$dir/signalled.err" &
    fi
    subject=$!
}

# One row, in its own folder; writes "ok MS" or "FAIL why" into its result file.
run_row() {
    local name kind line count signals how
    IFS='|' read -r name kind line count signals how <<<"${1// | /|}"
    local dir=$work/$name port="" log
    mkdir -p "$dir/home"
    result() { echo "$*" >"$dir/result"; }
    case "$name" in
    no-match-window) port=$(free_port) ;;
    *-window) free_port >"$dir/port" ;;
    esac
    # The other copy: the host for a window, the joiner for a bot; none outside a match.
    if [ "$kind" = window ] && [ -z "$port" ]; then
        "$bot" --host --port "$(cat "$dir/port")" --name Ann --seed 5 --pace "$pace" \
            >"$dir/other.out" 2>"$dir/other.err" &
        other=$!
        until_true "$limit" seen "$dir/other.out" "^Listening for a connection" 1 ||
            { result "FAIL the host never listened"; return; }
    fi
    start_signalled "$dir" "$kind" "$port" "$how"
    log=$dir/signalled.out
    [ "$kind" = window ] && log=$dir/signalled.err
    if [ "$kind" = bot ] && [ "$name" != no-match-bot ]; then
        local at
        at=$(until_true "$limit" seen "$log" "^Listening on port" 1 &&
            sed -n 's/^Listening on port \([0-9]*\)$/\1/p' "$log") ||
            { result "FAIL the signalled bot never listened"; return; }
        "$bot" --join 127.0.0.1 --port "$at" --name Dee --seed 6 --pace "$pace" \
            >"$dir/other.out" 2>"$dir/other.err" &
        other=$!
    fi
    if [ "$name" = no-match-window ]; then
        until_true "$limit" listening "$port" || { result "FAIL the window never listened"; return; }
    else
        until_true "$limit" seen "$log" "$line" "$count" ||
            { result "FAIL the signalled copy never printed '$line' $count times"; return; }
    fi

    local sent s
    sent=$(now_ms)
    # A copy that quit at the first signal may be gone before the second: that is no fault.
    for s in $signals; do kill -s "$s" "$subject" 2>/dev/null || gone "$subject"; done
    if [ -n "$other" ]; then
        until_true "$limit" seen "$dir/other.err" "has left the match" 1 ||
            { result "FAIL the other copy never said that the opponent left"; return; }
    fi
    local left=$(($(now_ms) - sent))
    until_true "$limit" gone "$subject" || { result "FAIL the signalled copy did not end"; return; }
    [ -n "$other" ] || left="ended after $(($(now_ms) - sent))"
    local status=0
    wait "$subject" || status=$?
    [ "$status" -eq 0 ] || { result "FAIL the signalled copy exited with $status"; return; }

    # It said which signal it quit for, once; a signal ignored at start stays ignored.
    local first=${signals%% *}
    [ "$how" = ignore-HUP ] && first=TERM
    [ "$(grep -c "SIG$first received: quitting" "$log")" -eq 1 ] ||
        { result "FAIL it did not say once that SIG$first made it quit"; return; }
    if [ "$how" = ignore-HUP ] && grep -q "SIGHUP received" "$log"; then
        result "FAIL the SIGHUP ignored at start was not ignored"
        return
    fi

    local replays=("$dir"/copy/bin/matches/*.replay)
    if [ -z "$other" ]; then
        [ ! -e "${replays[0]}" ] || { result "FAIL a replay was saved without a match"; return; }
    else
        [ -e "${replays[0]}" ] || { result "FAIL no replay was saved"; return; }
        tail -n 1 "${replays[-1]}" | grep -Eq '^m [0-9]+ [01] [0-9]+ s lv~$' ||
            { result "FAIL the replay does not end with its lv: $(tail -n 1 "${replays[-1]}")"; return; }
        "$bot" --replay "${replays[-1]}" >"$dir/check.out" 2>&1 ||
            { result "FAIL the saved replay does not apply: $(tail -n 1 "$dir/check.out")"; return; }
    fi
    # The settings the dialogs saved are in the file.
    local ini=$dir/bot.ini
    [ "$kind" = window ] && ini=$dir/copy/bin/skirmark.ini
    grep -q '^Name=Knight' "$ini" || { result "FAIL the characters are not in $ini"; return; }
    if [ "$kind" = window ]; then
        grep -q "^YourName=" "$ini" || { result "FAIL the player's name is not in $ini"; return; }
    fi
    result "ok $left"
}

# Each row in a subshell of its own, which stops what it started however it ends.
for row in "${rows[@]}"; do
    (
        subject="" other=""
        trap 'kill $subject $other 2>/dev/null || true' EXIT
        run_row "$row"
    ) &
done
wait

failed=0
printf '%-16s %s\n' row "signal to the other copy's line (ms), or what failed"
for row in "${rows[@]}"; do
    read -r name _ <<<"${row%%|*}"
    outcome=$(cat "$work/$name/result" 2>/dev/null || echo "FAIL no result")
    printf '%-16s %s\n' "$name" "${outcome#ok }"
    if [ "${outcome%% *}" != ok ]; then
        failed=1
        for f in "$work/$name"/*.out "$work/$name"/*.err; do
            [ -f "$f" ] || continue
            echo "--- $name/$(basename "$f") (last lines)"
            tail -n 6 "$f"
        done
    fi
done
exit "$failed"
