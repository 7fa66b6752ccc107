# Sourced by the tests that play two skirmark-bot copies over loopback, once `bot` is set:
# a work folder removed at the end, `fail`, and `play_pair`.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
bot_pair_scripts="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)"

# Says why, shows the last lines of what each copy printed, and ends the test.
fail() {
    echo "FAIL: $*"
    for f in host.out host.err join.out join.err check.out check.err; do
        [ -f "$work/$f" ] || continue
        echo "--- $f (last lines)"
        tail -n 15 "$work/$f"
    done
    exit 1
}

# play_pair HOST-OPTION... -- JOIN-OPTION...: the host takes a free port and prints it, the
# joiner connects there; waits for both and sets host_status and join_status.
play_pair() {
    local host_args=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        host_args+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    "$bot" --host --port 0 "${host_args[@]}" >"$work/host.out" 2>"$work/host.err" &
    local host=$! port
    port=$(bash "$bot_pair_scripts/listening_port.sh" "$work/host.out") || port=""
    [ -n "$port" ] || fail "the hosting bot did not say where it listens"
    "$bot" --join 127.0.0.1 --port "$port" --connect-timeout 20 "$@" \
        >"$work/join.out" 2>"$work/join.err" &
    local joiner=$!
    host_status=0 join_status=0
    wait "$host" || host_status=$?
    wait "$joiner" || join_status=$?
}
