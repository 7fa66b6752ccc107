#!/usr/bin/env bash
# Real faults between two skirmark-bot copies, each in a network namespace of its own made
# here and joined by a veth pair (10.200.N.1 hosts, 10.200.N.2 joins). The copies find a
# silent connection dead within 5 s (--keepalive 5) instead of play's 15 s, and every outage
# is scaled with it: shorter than detection, or well longer. While they play, the test takes
# the link down for 2 s (the connection holds) and for 13 s (it is found dead and resumed),
# drops about 30 % of the packets for 7 s, stops the joiner for 7 s, resets the joiner's
# connection at the end of its turn and in the middle of a move, and takes the link down,
# once the host has found it dead, for 4 s more while twelve silent connections, renewed as
# the host drops them, wait at the host; and it plays the window under --autoplay against the
# bot with the link down for 13 s. Every interrupted match between bots must end with the
# match digest of the same seeds played without interruption; the window and the bot must
# both play theirs through, the bot refusing nothing the window sends. A pair whose link stays
# down longer than detection and a short deadline (3 s) must give up with the message of a
# lost connection.
# For each fault it prints how long play took to go on after the link came back (after the
# reset, the SIGCONT). Without root, or where namespaces cannot be made, it says so and exits
# 77 (skipped).
#
# usage: resume_netns.sh SKIRMARK-BOT [CASE...]   (cases: down_short down_long loss stop
#                                                  reset_turn reset_move strangers give_up
#                                                  window)
# The window is the skirmark beside SKIRMARK-BOT.
set -u
bot=${1:?usage: resume_netns.sh SKIRMARK-BOT [CASE...]}
shift
window="$(dirname "$bot")/skirmark"
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(down_short down_long loss stop reset_turn reset_move strangers give_up window)

skip() {
    echo "SKIP: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "the namespace tests need root (run them as root on a developer's machine)"
command -v ip >/dev/null || skip "no ip command (iproute2)"
# A prefix of this run's own, so that runs side by side never meet.
prefix="skr$$"
ip netns add "${prefix}p" 2>/dev/null || skip "network namespaces cannot be made here"
ip netns del "${prefix}p"

work=$(mktemp -d)
cleanup() {
    for f in "$work"/*.pid; do
        [ -e "$f" ] && kill -CONT "$(cat "$f")" 2>/dev/null && kill "$(cat "$f")" 2>/dev/null
    done
    for ns in $(ip netns list | awk '{print $1}' | grep "^${prefix}"); do
        ip netns del "$ns" 2>/dev/null
    done
    if [ -n "${RESUME_NETNS_KEEP:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# Pair N: namespaces PREFIXNh and PREFIXNj, the veth ends named alike.
pair() {
    local n=$1 h="${prefix}${1}h" j="${prefix}${1}j"
    ip netns add "$h" && ip netns add "$j" &&
        ip link add "$h" netns "$h" type veth peer name "$j" netns "$j" &&
        ip -n "$h" addr add "10.200.$n.1/24" dev "$h" &&
        ip -n "$j" addr add "10.200.$n.2/24" dev "$j" &&
        ip -n "$h" link set "$h" up && ip -n "$j" link set "$j" up &&
        ip -n "$h" link set lo up && ip -n "$j" link set lo up
}

stamp() {
    while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done
}

# Runs one copy in its namespace: output stamped line by line, the pid and the exit status
# kept in files named after `who`. A copy stopped for a while (the stop case) may find its
# process group orphaned, and the kernel then hangs it up: the copies ignore SIGHUP, as under
# nohup, so that the case tests the stop and not the hang-up.
copy() {
    local ns=$1 who=$2
    shift 2
    (
        ip netns exec "$ns" bash -c 'trap "" HUP; echo $$ >"$0"; exec "$@"' "$work/$who.pid" "$bot" "$@" \
            2>"$work/$who.err"
        echo $? >"$work/$who.status"
    ) | stamp >"$work/$who.out" &
}

# Runs the window under --autoplay on the offscreen platform in its namespace, with a home of
# its own; its log (standard error) goes with its output.
window_copy() {
    local ns=$1 who=$2
    shift 2
    mkdir -p "$work/$who.home"
    # A copy of its own: the built program keeps its settings beside it, and other tests run it.
    [ -x "$work/$who.copy/bin/skirmark" ] ||
        bash "$(dirname "$0")/../../scripts/stage_copy.sh" "$window" "$work/$who.copy" False
    (
        ip netns exec "$ns" env HOME="$work/$who.home" XDG_CONFIG_HOME="$work/$who.home" \
            XDG_DATA_HOME="$work/$who.home" QT_QPA_PLATFORM=offscreen SKIRMARK_AUTOPLAY_PACE=0.03 \
            SKIRMARK_AUTOPLAY_PORT=2222 SKIRMARK_AUTOPLAY_KEEPALIVE="$keepalive" \
            bash -c 'trap "" HUP; echo $$ >"$0"; exec "$@"' "$work/$who.pid" "$work/$who.copy/bin/skirmark" "$@" 2>&1
        echo $? >"$work/$who.status"
    ) | stamp >"$work/$who.out" &
}

# Waits until `who` has printed `pattern` `count` times (within about 60 s), looking often,
# so that a fault meant for the middle of a move lands there.
await_line() {
    local who=$1 pattern=$2 count=$3
    for _ in $(seq 3000); do
        [ "$(grep -cF -- "$pattern" "$work/$who.out" 2>/dev/null)" -ge "$count" ] && return 0
        sleep 0.02
    done
    return 1
}

await_exit() {
    for _ in $(seq 3000); do
        [ -e "$work/$1.status" ] && return 0
        sleep 0.1
    done
    return 1
}

digest_of() { sed -n 's/^[0-9.]* Match digest: //p' "$work/$1.out" | head -n 1; }

# How soon a silent connection is found dead; the outages below are scaled to it.
keepalive=5
host_args=(--host --port 2222 --name Ann --characters knight:Bo,cleric:Cy --seed 7)
join_args=(--name Dee --characters assassin:Eve,sorceress:Fay --seed 8 --connect-timeout 20)

# Drops about 30 % of the packets leaving `dev` in `ns`: netem where the kernel has it, else
# a u32 filter on the TCP checksum's low bits (5 values in 16) redirected to the loopback,
# where a packet for the other namespace dies. Answers 1 when neither can be set.
lossy() {
    local ns=$1 dev=$2
    ip netns exec "$ns" tc qdisc add dev "$dev" root netem loss 30% 2>/dev/null && return 0
    ip netns exec "$ns" tc qdisc add dev "$dev" clsact 2>/dev/null || return 1
    ip netns exec "$ns" tc filter add dev "$dev" egress protocol ip u32 match ip protocol 6 0xff \
        match u16 0x0000 0x000c at 36 action mirred egress redirect dev lo 2>/dev/null &&
        ip netns exec "$ns" tc filter add dev "$dev" egress protocol ip u32 \
            match ip protocol 6 0xff match u16 0x0004 0x000f at 36 \
            action mirred egress redirect dev lo 2>/dev/null
}

clean_link() {
    ip netns exec "$1" tc qdisc del dev "$2" root 2>/dev/null
    ip netns exec "$1" tc qdisc del dev "$2" clsact 2>/dev/null
    true
}

# Twelve connections to the host in `ns` that never say a word, each opened again at once
# when the host drops it, while the file `run` exists.
silent_strangers() {
    local ns=$1 run=$2
    ip netns exec "$ns" bash -c '
        for _ in $(seq 12); do
            while [ -e "$0" ]; do
                (exec 3<>/dev/tcp/127.0.0.1/2222 && cat <&3 >/dev/null) 2>/dev/null
                sleep 0.05
            done &
        done
        wait' "$run"
}

# When play went on after `since`: the later copy's "restored" line when the match was
# resumed, else the later of each copy's first line after it.
went_on() {
    local name=$1 since=$2
    awk -v since="$since" '
        FNR == 1 { file++ }
        $1 > since && /restored\. Play goes on\./ { restored[file] = $1 }
        $1 > since && !/Reconnecting\.\.\./ && !(file in first) { first[file] = $1 }
        END {
            if ((1 in restored) && (2 in restored)) {
                t = restored[1] > restored[2] ? restored[1] : restored[2]; how = "resumed"
            } else if ((1 in first) && (2 in first)) {
                t = first[1] > first[2] ? first[1] : first[2]; how = "the connection held"
            } else { print "never"; exit }
            printf "%.1f s (%s)\n", t - since, how
        }' "$work/$name.host.out" "$work/$name.join.out"
}

# One case on pair N: the fault is applied once the joiner has printed the trigger line
# `count` times; `back` is set to when the link returned.
run_case() {
    local n=$1 name=$2 h="${prefix}${1}h" j="${prefix}${1}j" extra=()
    extra=(--keepalive "$keepalive")
    [ "$name" = give_up ] && extra+=(--resume-within 3)
    pair "$n" || {
        echo "$name: FAIL could not make the namespaces" >"$work/$name.result"
        return
    }
    # Against the window the bot keeps the window's quicker pace, so that the case ends no
    # later than the bots' own. Messages are taken from the queue every 10 ms instead of
    # play's 100.
    local pace=0.1
    [ "$name" = window ] && pace=0.03
    copy "$h" "$name.host" "${host_args[@]}" --pace "$pace" --tick 10 "${extra[@]}"
    sleep 0.3
    # The fifth turn's end: by then the match holds rolls enough to be resumed (twelve; a turn
    # of casting and standing may hold none).
    local trigger="Waiting for Ann..." count=5 watched="$name.join"
    if [ "$name" = window ]; then
        window_copy "$j" "$name.join" /CLIENT "10.200.$n.1" --autoplay --autoplay-games 1
        trigger="Waiting for Bob..." watched="$name.host"
    else
        copy "$j" "$name.join" --join "10.200.$n.1" "${join_args[@]}" --pace "$pace" --tick 10 \
            "${extra[@]}"
    fi
    [ "$name" = reset_move ] && trigger="Move to the next square (1 remaining)" count=6
    if ! await_line "$watched" "$trigger" "$count"; then
        echo "$name: FAIL the match never reached the moment of the fault" >"$work/$name.result"
        return
    fi
    local back
    case $name in
    down_short | down_long | give_up | window)
        # Shorter than detection; else detection and a few failed reconnects (with give_up's
        # deadline, both copies have given up by then).
        local seconds=13
        [ "$name" = down_short ] && seconds=2
        ip -n "$j" link set "$j" down
        sleep "$seconds"
        back=$EPOCHREALTIME
        ip -n "$j" link set "$j" up
        ;;
    loss)
        if ! lossy "$h" "$h" || ! lossy "$j" "$j"; then
            echo "$name: SKIP neither netem nor a u32 filter with mirred in this kernel" \
                >"$work/$name.result"
            kill "$(cat "$work/$name.host.pid")" "$(cat "$work/$name.join.pid")" 2>/dev/null
            return
        fi
        sleep 7
        back=$EPOCHREALTIME
        clean_link "$h" "$h"
        clean_link "$j" "$j"
        ;;
    stop)
        # Longer than detection: the stopped copy's system still answers the probes.
        kill -STOP "$(cat "$work/$name.join.pid")"
        sleep 7
        back=$EPOCHREALTIME
        kill -CONT "$(cat "$work/$name.join.pid")"
        ;;
    reset_turn | reset_move)
        back=$EPOCHREALTIME
        ip netns exec "$j" ss -K -tn dst "10.200.$n.1" >/dev/null
        ;;
    strangers)
        ip -n "$j" link set "$j" down
        # until the host has found the link dead (keepalive) and waits for its joiner
        await_line "$name.host" "Reconnecting..." 1
        touch "$work/$name.run"
        silent_strangers "$h" "$work/$name.run" &
        sleep 4
        back=$EPOCHREALTIME
        ip -n "$j" link set "$j" up
        await_line "$name.host" "restored. Play goes on." 1
        rm -f "$work/$name.run"
        ;;
    esac
    await_exit "$name.host" && await_exit "$name.join"
    local hs js
    hs=$(cat "$work/$name.host.status" 2>/dev/null || echo none)
    js=$(cat "$work/$name.join.status" 2>/dev/null || echo none)
    if [ "$name" = give_up ]; then
        local lost_h="Your connection to Dee has been lost." lost_j="Your connection to Ann has been lost."
        if [ "$hs" = 1 ] && [ "$js" = 1 ] && grep -qF "$lost_h" "$work/$name.host.err" &&
            grep -qF "$lost_j" "$work/$name.join.err" &&
            grep -qF "Reconnecting... 3 s" "$work/$name.join.out"; then
            echo "$name: ok, both gave up after their 3 s with the message of a lost connection" \
                >"$work/$name.result"
        else
            echo "$name: FAIL exits $hs and $js; $(tail -n 2 "$work/$name.host.err" "$work/$name.join.err" | tr '\n' ' ')" \
                >"$work/$name.result"
        fi
        return
    fi
    [ "$name" = window ] && {
        window_result "$name" "$hs" "$js" "$back" >"$work/$name.result"
        return
    }
    local dh dj
    dh=$(digest_of "$name.host")
    dj=$(digest_of "$name.join")
    if [ "$hs" != 0 ] || [ "$js" != 0 ]; then
        echo "$name: FAIL exits $hs and $js; $(tail -n 3 "$work/$name.host.err" "$work/$name.join.err" | tr '\n' ' ')" \
            >"$work/$name.result"
    elif [ "$dh" != "$expected" ] || [ "$dj" != "$expected" ]; then
        echo "$name: FAIL digests '$dh' and '$dj', not '$expected'" >"$work/$name.result"
    else
        echo "$name: ok, same match; play went on $(went_on "$name" "$back") after the link came back" \
            >"$work/$name.result"
    fi
}

# The window's pace makes its match its own, so it is not compared with an uncut run. The bot
# checks every message the window sends against its own copy and would end with status 2 on
# one that does not fit; both must play the match through, and the bot must have resumed it.
# (A digest taken at each summary could differ by the last action's closing message, which the
# window sends after the pause that follows the deciding blow.)
window_result() {
    local name=$1 hs=$2 js=$3 back=$4 restored
    restored=$(awk -v since="$back" '$1 > since && /restored\. Play goes on\./ { print $1; exit }' \
        "$work/$name.host.out")
    if [ "$hs" != 0 ] || [ "$js" != 0 ]; then
        echo "$name: FAIL exits $hs and $js; $(tail -n 3 "$work/$name.host.err" "$work/$name.join.out" | tr '\n' ' ')"
    elif ! grep -qF "autoplay: done after 1 matches" "$work/$name.join.out"; then
        echo "$name: FAIL the window did not play its match through"
    elif [ -z "$restored" ]; then
        echo "$name: FAIL the bot never resumed the match"
    else
        awk -v t="$restored" -v since="$back" 'BEGIN { printf "window: ok, played through on both; play went on %.1f s (resumed) after the link came back\n", t - since }'
    fi
}

# The same seeds without a fault, at full speed.
pair 0 || skip "a veth pair cannot be made here"
copy "${prefix}0h" plain.host "${host_args[@]}" --tick 1
sleep 0.3
copy "${prefix}0j" plain.join --join 10.200.0.1 "${join_args[@]}" --tick 1
await_exit plain.host && await_exit plain.join
expected=$(digest_of plain.host)
if [ -z "$expected" ] || [ "$expected" != "$(digest_of plain.join)" ]; then
    echo "FAIL: the uninterrupted match gave no common digest"
    cat "$work"/plain.*.err
    exit 1
fi
echo "uninterrupted: $expected"

# Every case at once, each on its own pair.
n=1
for name in "${cases[@]}"; do
    run_case "$n" "$name" &
    n=$((n + 1))
done
wait

status=0
for name in "${cases[@]}"; do
    result=$(cat "$work/$name.result" 2>/dev/null || echo "$name: FAIL no result")
    echo "$result"
    case $result in
    *": FAIL"*)
        status=1
        for f in "$work/$name".*.out "$work/$name".*.err; do
            echo "--- $(basename "$f") (last lines)"
            tail -n 8 "$f"
        done
        ;;
    esac
done
exit $status
