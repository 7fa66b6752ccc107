#!/usr/bin/env bash
# The lobby against a real XMPP server: a prosody of the test's own on 127.0.0.1, with its
# multi-user chat, three accounts and a certificate from an authority the test makes. A host
# announces its game and a joiner finds it and plays the whole match, with a hostile
# occupant in the room; a wrong password and an untrusted certificate are refused with a
# clear message. Skipped (77) with the reason when prosody cannot start.
set -uo pipefail
bot=${1:?usage: lobby_prosody.sh SKIRMARK-BOT HOSTILE-OCCUPANT}
hostile=${2:?usage: lobby_prosody.sh SKIRMARK-BOT HOSTILE-OCCUPANT}
bot=$(realpath "$bot")
hostile=$(realpath "$hostile")
# Under the sanitizers: what the TLS library holds at the end of a bot (see the file).
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan_tls.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    for f in "$work"/*.out "$work"/*.err; do [ -s "$f" ] && { echo "--- $f"; tail -n 30 "$f"; }; done
    exit 1
}
skip() { echo "SKIP: $*"; exit 77; }

command -v prosody >/dev/null || skip "prosody is not installed (Debian: prosody)"
command -v openssl >/dev/null || skip "openssl is not installed"

# The test's authority, the server's certificate for localhost, and a stranger's authority.
cd "$work" || exit 1
openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.crt -days 2 \
    -subj "/CN=Skirmark test authority" >/dev/null 2>&1 || fail "no test authority"
openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj "/CN=localhost" \
    >/dev/null 2>&1 || fail "no certificate request"
printf 'subjectAltName=DNS:localhost,DNS:conference.localhost\n' >san.ext
openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -out server.crt \
    -days 2 -extfile san.ext >/dev/null 2>&1 || fail "no server certificate"
openssl req -x509 -newkey rsa:2048 -nodes -keyout stranger.key -out stranger.crt -days 2 \
    -subj "/CN=Someone else" >/dev/null 2>&1 || fail "no stranger authority"
chmod 644 ./*.key

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
mkdir -p data certs
cat >prosody.cfg.lua <<CFG
run_as_root = true
daemonize = false
pidfile = "$work/prosody.pid"
data_path = "$work/data"
log = { info = "$work/prosody.log"; error = "$work/prosody.err" }
interfaces = { "127.0.0.1" }
c2s_interfaces = { "127.0.0.1" }
c2s_ports = { $port }
c2s_require_encryption = true
authentication = "internal_hashed"
modules_enabled = { "roster"; "saslauth"; "tls"; "disco"; "ping"; "posix" }
modules_disabled = { "s2s" }
ssl = { key = "$work/server.key"; certificate = "$work/server.crt" }
VirtualHost "localhost"
Component "conference.localhost" "muc"
    restrict_room_creation = false
CFG
for user in host joiner eve; do
    prosodyctl --config "$work/prosody.cfg.lua" register "$user" localhost "pw-$user" \
        >/dev/null 2>&1 || skip "prosodyctl cannot register an account"
    printf 'pw-%s\n' "$user" >"$user.pw"
done
printf 'not-the-password\n' >wrong.pw
start_prosody() {
    prosody --config "$work/prosody.cfg.lua" >>prosody.out 2>&1 &
    prosody_pid=$!
    pids+=("$prosody_pid")
    for _ in $(seq 1 100); do
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && return 0
        kill -0 "$prosody_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
stop_prosody() {
    kill "$prosody_pid"
    wait "$prosody_pid" 2>/dev/null
}
start_prosody || skip "prosody did not start: $(tail -n 3 prosody.out prosody.err 2>/dev/null)"

room=skirmark@conference.localhost
xmpp() { # USER [--xmpp-ca FILE] ...
    local user=$1
    shift
    echo --xmpp "$user@localhost" --lobby "$room" --xmpp-server "127.0.0.1:$port" \
        --xmpp-password-file "$work/$user.pw" --lobby-loopback "$@"
}
wait_for() { # FILE TEXT PID [COUNT]
    for _ in $(seq 1 300); do
        [ "$(grep -c "$2" "$1" 2>/dev/null)" -ge "${4:-1}" ] && return 0
        kill -0 "$3" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# A wrong password and untrusted certificates: refused, never retried, exit 1.
# shellcheck disable=SC2046
# A bot that signs in hosts for ever: the time limit ends it, and the test fails.
timeout 30 "$bot" --host --port 0 --name Ann $(xmpp host --xmpp-ca "$work/ca.crt") \
    --xmpp-password-file "$work/wrong.pw" >wrong.out 2>wrong.err
status=$?
[ "$status" -eq 1 ] || fail "a wrong password ended with $status"
grep -q "refused the account's name or password" wrong.err || fail "no word of the wrong password"
for trust in none stranger; do
    ca=()
    [ "$trust" = stranger ] && ca=(--xmpp-ca "$work/stranger.crt")
    # shellcheck disable=SC2046
    timeout 30 "$bot" --host --port 0 --name Ann $(xmpp host) "${ca[@]}" >"untrusted-$trust.out" \
        2>"untrusted-$trust.err"
    status=$?
    [ "$status" -eq 1 ] || fail "an untrusted certificate ($trust) ended with $status"
    grep -q "certificate is not trusted" "untrusted-$trust.err" ||
        fail "no word of the untrusted certificate ($trust)"
    grep -q "In the lobby room" "untrusted-$trust.out" &&
        fail "signed in through an untrusted certificate ($trust)"
done
echo "refused: a wrong password, and certificates of no authority and of a stranger's"

# The joiner waits in the room; the hostile occupant floods it; then the host announces.
# shellcheck disable=SC2046
"$bot" --join-lobby --name Dee --seed 8 --tick 1 --connect-timeout 60 \
    $(xmpp joiner --xmpp-ca "$work/ca.crt") >join.out 2>join.err &
join_pid=$!
pids+=("$join_pid")
wait_for join.out "In the lobby room" "$join_pid" || fail "the joiner did not enter the room"
"$hostile" 127.0.0.1 "$port" eve@localhost "$work/eve.pw" "$work/ca.crt" "$room" 300 \
    >hostile.out 2>&1 &
hostile_pid=$!
pids+=("$hostile_pid")
wait_for hostile.out "hostile announcements sent" "$hostile_pid" || fail "the hostile occupant did not attack"
wait_for join.out "Refused an announcement" "$join_pid" || fail "the joiner refused nothing"
sleep 1 # lets the flood reach the joiner: it must not join any of it
grep -q "^Joining" join.out && fail "the joiner joined a hostile game"
# shellcheck disable=SC2046
"$bot" --host --port 0 --name Ann --seed 7 --tick 1 $(xmpp host --xmpp-ca "$work/ca.crt") \
    --announce 127.0.0.1 >host.out 2>host.err &
host_pid=$!
pids+=("$host_pid")
wait "$join_pid"
join_status=$?
wait "$host_pid"
host_status=$?
[ "$host_status" -eq 0 ] || fail "the hosting bot exited with $host_status"
[ "$join_status" -eq 0 ] || fail "the joining bot exited with $join_status"
grep -q "^Joining Ann's game at 127.0.0.1 port" join.out || fail "the joiner did not join Ann"
for reason in "larger than 4096 bytes" "no address a game may use" "port" "version" "side" \
    "more than 4 addresses"; do
    grep -q "^Refused an announcement: .*$reason" join.out || fail "not refused: $reason"
done
outcome() { sed -n '/^Game Summary/{n;p;q}' "$1"; }
host_outcome=$(outcome host.out)
join_outcome=$(outcome join.out)
case "$host_outcome|$join_outcome" in
"Ann has defeated Dee!|Dee has fallen to Ann!" | "Ann has fallen to Dee!|Dee has defeated Ann!") ;;
*) fail "the outcomes disagree: '$host_outcome' and '$join_outcome'" ;;
esac
grep -q "^Joining Eve" join.out && fail "the joiner joined a game of another release"
echo "lobby match: $host_outcome / $join_outcome"

# The server stopped while the joiner waits in the lobby and started again: the joiner signs
# in again by itself and finds the game announced after; stopped again during the match, the
# match plays on to its end.
room=restart@conference.localhost
# shellcheck disable=SC2046
"$bot" --join-lobby --name Dee --seed 8 --tick 1 --pace 0.05 --connect-timeout 90 \
    $(xmpp joiner --xmpp-ca "$work/ca.crt") >rejoin.out 2>rejoin.err &
join_pid=$!
pids+=("$join_pid")
wait_for rejoin.out "In the lobby room" "$join_pid" || fail "the joiner did not enter the room"
stop_prosody
wait_for rejoin.out "connection to the server was lost" "$join_pid" || fail "no word of the lost server"
start_prosody || fail "prosody did not start again"
wait_for rejoin.out "In the lobby room" "$join_pid" 2 || fail "the lobby did not come back"
# shellcheck disable=SC2046
"$bot" --host --port 0 --name Ann --seed 7 --tick 1 --pace 0.05 --announce 127.0.0.1 \
    $(xmpp host --xmpp-ca "$work/ca.crt") >rehost.out 2>rehost.err &
host_pid=$!
pids+=("$host_pid")
wait_for rejoin.out "^Starting game" "$join_pid" || fail "the match did not start"
stop_prosody
grep -q "^Game Summary" rejoin.out && fail "the match ended before the server stopped: slow it"
wait "$join_pid"
join_status=$?
wait "$host_pid"
host_status=$?
[ "$host_status" -eq 0 ] || fail "the host of the match without a server exited with $host_status"
[ "$join_status" -eq 0 ] || fail "the joiner of the match without a server exited with $join_status"
[ -n "$(outcome rejoin.out)" ] && [ "$(outcome rehost.out | cut -c1-3)" = "Ann" ] ||
    fail "the match without a server has no outcome"
echo "server stopped and started: the lobby came back, and a match played on: $(outcome rehost.out)"
start_prosody || fail "prosody did not start for the invitations"
room=skirmark@conference.localhost

# Invitations: one declined politely (the host hears it and gives up), one accepted and played.
invite_pair() { # ANSWER
    # shellcheck disable=SC2046
    "$bot" --wait-invitation "$1" --name Dee --seed 8 --tick 1 --connect-timeout 60 \
        $(xmpp joiner --xmpp-ca "$work/ca.crt") >"invited-$1.out" 2>"invited-$1.err" &
    join_pid=$!
    pids+=("$join_pid")
    wait_for "invited-$1.out" "In the lobby room" "$join_pid" || fail "the invited bot did not sign in"
    # shellcheck disable=SC2046
    timeout 60 "$bot" --host --port 0 --name Ann --seed 7 --tick 1 --announce 127.0.0.1 \
        --invite joiner@localhost $(xmpp host --xmpp-ca "$work/ca.crt") >"inviting-$1.out" \
        2>"inviting-$1.err" &
    host_pid=$!
    pids+=("$host_pid")
    wait "$join_pid"
    join_status=$?
    wait "$host_pid"
    host_status=$?
}
invite_pair decline
[ "$join_status" -eq 0 ] || fail "the declining bot exited with $join_status"
[ "$host_status" -eq 1 ] || fail "the declined host exited with $host_status"
grep -q "^host@localhost invites you to a match" invited-decline.out || fail "no invitation shown"
grep -q "declines the invitation" inviting-decline.out || fail "the host heard no decline"
grep -q "^Joining" invited-decline.out && fail "a declined invitation was joined"
invite_pair accept
[ "$join_status" -eq 0 ] || fail "the invited bot exited with $join_status"
[ "$host_status" -eq 0 ] || fail "the inviting host exited with $host_status"
grep -q "^Joining host@localhost's game at 127.0.0.1 port" invited-accept.out ||
    fail "the invitation was not joined"
[ -n "$(outcome invited-accept.out)" ] || fail "the invited match has no summary"
echo "invitations: declined, and accepted: $(outcome invited-accept.out)"
