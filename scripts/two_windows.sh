#!/usr/bin/env bash
# Two skirmark windows on this display play each other with --autoplay: one hosts with
# "/SERVER", the other joins with "/CLIENT 127.0.0.1". Each runs from a folder of its own
# (stage_copy.sh), so neither touches the settings of the build.
#
#   two_windows.sh PROGRAM WORKDIR [--games N] [--sound host|both|none] [--port N]
#                  [--until REGEX]...
#
# The environment passes on to both (SKIRMARK_AUTOPLAY_PACE, SKIRMARK_AUTOPLAY_SHOTS, ...).
# Logs go to WORKDIR/host.log and WORKDIR/join.log. Exits 0 when both windows exit 0; with
# --until (one or more), ends both windows as soon as every REGEX (grep -E) matches a line
# of either log and exits 0 then, or 1 if the windows ended before.
set -euo pipefail
program=$(realpath "${1:?usage: two_windows.sh PROGRAM WORKDIR [options]}")
work=${2:?usage: two_windows.sh PROGRAM WORKDIR [options]}
shift 2
games=2 sound=none port="" until=()
while [ $# -gt 0 ]; do
    case $1 in
    --games) games=$2; shift 2 ;;
    --sound) sound=$2; shift 2 ;;
    --port) port=$2; shift 2 ;;
    --until) until+=("$2"); shift 2 ;;
    *) echo "two_windows.sh: unknown option $1" >&2; exit 64 ;;
    esac
done

# A free port the dialogs accept (at most four digits).
if [ -z "$port" ]; then
    # From a random place, so that runs in other build folders seldom meet on one port.
    first=$((7600 + RANDOM % 2300))
    for p in $(seq "$first" $((first + 99))); do
        # A port is taken when something answers on it.
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then port=$p; break; fi
    done
fi
[ -n "$port" ] || { echo "two_windows.sh: no free port from $first" >&2; exit 1; }

host_sound=False join_sound=False
case $sound in
host) host_sound=True ;;
both) host_sound=True join_sound=True ;;
esac
mkdir -p "$work"
here=$(dirname "$0")
bash "$here/stage_copy.sh" "$program" "$work/host" "$host_sound"
bash "$here/stage_copy.sh" "$program" "$work/join" "$join_sound"

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT
export SKIRMARK_AUTOPLAY_PORT=$port
"$work/host/bin/skirmark" /SERVER --autoplay --autoplay-games "$games" >"$work/host.log" 2>&1 &
pids+=($!)
sleep 0.5 # the host listens before the joiner's first try; the joiner retries anyway
"$work/join/bin/skirmark" /CLIENT 127.0.0.1 --autoplay --autoplay-games "$games" \
    >"$work/join.log" 2>&1 &
pids+=($!)

# Whether every --until pattern matches a line of either log.
all_seen() {
    local pattern
    for pattern in "${until[@]}"; do
        grep -Eqh "$pattern" "$work/host.log" "$work/join.log" || return 1
    done
}
if [ ${#until[@]} -gt 0 ]; then
    while ! all_seen; do
        kill -0 "${pids[0]}" 2>/dev/null || kill -0 "${pids[1]}" 2>/dev/null || break
        sleep 0.1
    done
    cleanup
    wait "${pids[0]}" "${pids[1]}" 2>/dev/null || true
    pids=()
    all_seen || { echo "the windows ended before every line of --until was seen"; exit 1; }
    echo "ended both windows once every line of --until was seen (port $port)"
    exit 0
fi
host_status=0 join_status=0
wait "${pids[0]}" || host_status=$?
wait "${pids[1]}" || join_status=$?
pids=()
echo "host exited $host_status, joiner exited $join_status (port $port)"
[ "$host_status" -eq 0 ] && [ "$join_status" -eq 0 ]
