#!/usr/bin/env bash
# Hosting through a real home router: three network namespaces made here, home (the host,
# 192.168.77.2 behind the router), router (Debian's miniupnpd with nftables masquerading
# between the home network and the wan) and wan (the joiner). The wan link carries
# 11.22.33.0/24, which miniupnpd takes for public; it exists only inside these namespaces and
# nothing is routed out of them. The joiner reaches the host only through the router's wan
# address and the port the host had mapped. Cases:
#   upnp      bot against bot through a UPnP mapping; the mapping gone after the host quits
#             (the joiner then gets a refusal); the time from Host to the mapping in place
#   natpmp    miniupnpd with UPnP off and NAT-PMP on
#   none      both off: the host says what to do by hand and still hosts inside home; the
#             time to listening with no router against a host that does not ask
#   lease     a lease of 4 s renewed through a match that lasts longer
#   ipv6      the host's global IPv6 address told beside the router's answer, and joined
#   pinhole   miniupnpd with IPv6 on: the joiner reaches the host's IPv6 address only while
#             the host holds a pinhole in the router's IPv6 firewall
#   window    the window (skirmark --autoplay, under Xvfb) hosting against a bot
# Without root, or where namespaces cannot be made, it says why and exits 77 (skipped).
#
# usage: router_netns.sh SKIRMARK-BOT [CASE...]   (the window is the skirmark beside it)
set -u
bot=${1:?usage: router_netns.sh SKIRMARK-BOT [CASE...]}
shift
here=$(cd "$(dirname "$0")" && pwd)
window="$(dirname "$bot")/skirmark"
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(upnp natpmp none lease ipv6 pinhole window)

skip() {
    echo "SKIP: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "the router test needs root to make network namespaces"
command -v ip >/dev/null || skip "no ip command (iproute2)"
command -v nft >/dev/null || skip "no nft command (nftables)"
miniupnpd=$(command -v miniupnpd || echo /usr/sbin/miniupnpd)
[ -x "$miniupnpd" ] || skip "no miniupnpd (miniupnpd-nftables)"
prefix="skm$$"
ip netns add "${prefix}p" 2>/dev/null || skip "network namespaces cannot be made here"
ip netns del "${prefix}p"

work=$(mktemp -d)
home="${prefix}home" router="${prefix}rtr" wan="${prefix}wan"
failures=0
. "$here/../e2e/xvfb.sh"
cleanup() {
    for f in "$work"/*.pid; do
        [ -e "$f" ] && kill "$(cat "$f")" 2>/dev/null
    done
    sleep 0.2
    for ns in "$home" "$router" "$wan"; do
        ip netns pids "$ns" 2>/dev/null | xargs -r kill -9 2>/dev/null
        ip netns del "$ns" 2>/dev/null
    done
    stop_xvfb
    if [ -n "${ROUTER_NETNS_KEEP:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

topology() {
    ip netns add "$home" && ip netns add "$router" && ip netns add "$wan" &&
        ip link add "${prefix}h" netns "$home" type veth peer name "${prefix}l" netns "$router" &&
        ip link add "${prefix}w" netns "$wan" type veth peer name "${prefix}x" netns "$router" &&
        ip -n "$home" addr add 192.168.77.2/24 dev "${prefix}h" &&
        ip -n "$router" addr add 192.168.77.1/24 dev "${prefix}l" &&
        ip -n "$router" addr add 11.22.33.1/24 dev "${prefix}x" &&
        ip -n "$wan" addr add 11.22.33.2/24 dev "${prefix}w" &&
        for ns in "$home" "$router" "$wan"; do ip -n "$ns" link set lo up; done &&
        ip -n "$home" link set "${prefix}h" up && ip -n "$router" link set "${prefix}l" up &&
        ip -n "$router" link set "${prefix}x" up && ip -n "$wan" link set "${prefix}w" up &&
        ip -n "$home" route add default via 192.168.77.1 &&
        ip netns exec "$router" sysctl -qw net.ipv4.ip_forward=1 &&
        ipv6_links &&
        firewall
}

# Global IPv6 addresses, as a provider would give them, inside these namespaces only: home
# 2a0e:97c0:77::2 behind the router, the wan 2a0e:97c0:ff::2.
ipv6_links() {
    ip netns exec "$router" sysctl -qw net.ipv6.conf.all.forwarding=1 &&
        ip -n "$home" addr add 2a0e:97c0:77::2/64 dev "${prefix}h" nodad &&
        ip -n "$router" addr add 2a0e:97c0:77::1/64 dev "${prefix}l" nodad &&
        ip -n "$router" addr add 2a0e:97c0:ff::1/64 dev "${prefix}x" nodad &&
        ip -n "$wan" addr add 2a0e:97c0:ff::2/64 dev "${prefix}w" nodad &&
        ip -n "$home" -6 route add default via 2a0e:97c0:77::1 &&
        ip -n "$wan" -6 route add 2a0e:97c0:77::/64 via 2a0e:97c0:ff::1
}

# Debian's nft_init.sh cannot run (its helper script is missing): the table and chains
# miniupnpd fills are made here. Home may go out; the wan reaches home only through a mapping,
# over IPv6 on port 2307 (the ipv6 case) or through a pinhole miniupnpd writes in its chain.
firewall() {
    ip netns exec "$router" nft -f - <<NFT
table inet filter {
  chain miniupnpd {
  }
  chain prerouting_miniupnpd {
  }
  chain postrouting_miniupnpd {
  }
  chain forward {
    type filter hook forward priority 0; policy drop;
    ct state established,related accept
    iifname "${prefix}l" oifname "${prefix}x" accept
    ip6 daddr 2a0e:97c0:77::2 tcp dport 2307 accept
    jump miniupnpd
  }
  chain prerouting {
    type nat hook prerouting priority -100;
    jump prerouting_miniupnpd
  }
  chain postrouting {
    type nat hook postrouting priority 100;
    jump postrouting_miniupnpd
    oifname "${prefix}x" masquerade
  }
}
NFT
}

# Starts miniupnpd in the router with UPnP and NAT-PMP on or off; mappings that expire are
# cleaned every second.
start_router() {
    local upnp=$1 natpmp=$2 ipv6=${3:-no}
    stop_router
    cat >"$work/miniupnpd.conf" <<CONF
ext_ifname=${prefix}x
listening_ip=${prefix}l
http_port=0
enable_upnp=$upnp
enable_natpmp=$natpmp
$([ "$ipv6" = yes ] && printf 'ipv6_disable=no\nforce_igd_desc_v1=no\next_ifname6=%s\n' "${prefix}x")
secure_mode=yes
system_uptime=yes
clean_ruleset_interval=1
lease_file=$work/leases
uuid=5e3a9c1e-7d2b-4f60-9a41-3c0ffee0c0de
allow 1024-65535 192.168.77.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
CONF
    ip netns exec "$router" "$miniupnpd" -f "$work/miniupnpd.conf" -d -P "$work/miniupnpd.pid" \
        >>"$work/miniupnpd.log" 2>&1 &
    echo $! >"$work/router.pid"
    # Ready once it listens for NAT-PMP (it does whatever is enabled).
    for _ in $(seq 50); do
        grep -q "Listening for NAT-PMP\|HTTP listening" "$work/miniupnpd.log" && return 0
        sleep 0.1
    done
    return 1
}

stop_router() {
    if [ -e "$work/router.pid" ]; then
        kill "$(cat "$work/router.pid")" 2>/dev/null
        wait "$(cat "$work/router.pid")" 2>/dev/null
        rm -f "$work/router.pid"
    fi
    : >"$work/miniupnpd.log"
}

mapped() { ip netns exec "$router" nft list chain inet filter prerouting_miniupnpd | grep -c "dport $1 "; }

stamp() {
    while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done
}

# Runs a bot in a namespace, its output stamped line by line.
copy() {
    local ns=$1 who=$2
    shift 2
    rm -f "$work/$who.status"
    (
        ip netns exec "$ns" bash -c 'echo $$ >"$0"; exec "$@"' "$work/$who.pid" "$bot" "$@" \
            2>"$work/$who.err"
        echo $? >"$work/$who.status"
    ) | stamp >"$work/$who.out" &
}

await_line() {
    local who=$1 pattern=$2
    for _ in $(seq "${3:-300}"); do
        grep -qF -- "$pattern" "$work/$who.out" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

await_exit() {
    for _ in $(seq "${2:-1200}"); do
        [ -e "$work/$1.status" ] && return 0
        sleep 0.1
    done
    return 1
}

stamp_of() { grep -F -- "$2" "$work/$1.out" | head -n 1 | cut -d' ' -f1; }
ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%d", (b - a) * 1000 }'; }

host_args=(--host --name Ann --characters knight:Bo,cleric:Cy --seed 7 --tick 1)
join_args=(--name Dee --characters assassin:Eve,sorceress:Fay --seed 8 --tick 1 --connect-timeout 20)

# The host asks, the joiner in the wan plays through the mapping; then the host quits with a
# signal in a second hosting and the mapping must be gone.
case_mapped() {
    local name=$1 port=$2
    copy "$home" "$name.host" "${host_args[@]}" --port "$port" --open-router-port
    await_line "$name.host" "Your address on the internet: 11.22.33.1:$port" ||
        { fail "$name: the router mapped nothing: $(cat "$work/$name.host.out")"; return; }
    local start asked
    start=$(stamp_of "$name.host" "Your address on the internet: asking")
    asked=$(stamp_of "$name.host" "Your address on the internet: 11.22.33.1")
    echo "$name: Host to the mapping in place: $(ms_between "$start" "$asked") ms"
    [ "$(mapped "$port")" -ge 1 ] || fail "$name: miniupnpd holds no mapping for $port"
    copy "$wan" "$name.join" --join 11.22.33.1 --port "$port" "${join_args[@]}"
    await_exit "$name.join" && await_exit "$name.host" ||
        { fail "$name: the match did not end"; return; }
    [ "$(cat "$work/$name.join.status")" = 0 ] || fail "$name: the joiner ended with $(cat "$work/$name.join.status"): $(cat "$work/$name.join.err")"
    [ "$(cat "$work/$name.host.status")" = 0 ] || fail "$name: the host ended with $(cat "$work/$name.host.status")"
    grep -q "Match digest" "$work/$name.join.out" || fail "$name: the joiner played no match"
    [ "$(mapped "$port")" -eq 0 ] || fail "$name: the mapping outlived the match"

    # Hosting again, then SIGTERM: the joiner must find nothing at the router's port.
    copy "$home" "$name.quit" "${host_args[@]}" --port "$port" --open-router-port
    await_line "$name.quit" "Your address on the internet: 11.22.33.1:$port" ||
        { fail "$name: no second mapping"; return; }
    kill -TERM "$(cat "$work/$name.quit.pid")"
    await_exit "$name.quit" || { fail "$name: the host did not quit"; return; }
    [ "$(mapped "$port")" -eq 0 ] || fail "$name: the mapping outlived the quitting host"
    if ip netns exec "$wan" timeout 5 bash -c "exec 3<>/dev/tcp/11.22.33.1/$port" 2>/dev/null; then
        fail "$name: the router's port still led somewhere after the host quit"
    else
        echo "$name: after the host quit the joiner was refused"
    fi
}

case_upnp() {
    start_router yes no || { fail "upnp: miniupnpd did not start"; return; }
    case_mapped upnp 2301
    grep -q "AddPortMapping" "$work/miniupnpd.log" || fail "upnp: the mapping was not made by UPnP"
}

case_natpmp() {
    start_router no yes || { fail "natpmp: miniupnpd did not start"; return; }
    case_mapped natpmp 2302
    grep -q "NAT-PMP port mapping request" "$work/miniupnpd.log" ||
        fail "natpmp: the mapping was not made by NAT-PMP"
}

# Listening time with the router asked and none answering, against a host that does not ask.
case_none() {
    stop_router
    local launched_plain=$EPOCHREALTIME
    copy "$home" none.plain "${host_args[@]}" --port 2303
    await_line none.plain "Listening on port 2303" || fail "none: the plain host did not listen"
    kill "$(cat "$work/none.plain.pid")"
    local launched_host=$EPOCHREALTIME
    copy "$home" none.host "${host_args[@]}" --port 2304 --open-router-port
    await_line none.host "Ports cannot be opened automatically" 100 ||
        { fail "none: the host never said that no router answered"; return; }
    grep -qF "Forward port 2304 by hand, or let the other player host." "$work/none.host.out" ||
        fail "none: the message does not say what to do: $(grep Ports "$work/none.host.out")"
    echo "none: start to listening, not asking the router: $(ms_between "$launched_plain" \
        "$(stamp_of none.plain "Listening on port")") ms; asking with no router:" \
        "$(ms_between "$launched_host" "$(stamp_of none.host "Listening on port")") ms"
    local said asked
    asked=$(stamp_of none.host "asking your router")
    said=$(stamp_of none.host "Ports cannot be opened automatically")
    echo "none: no router found after $(ms_between "$asked" "$said") ms (off the event thread)"
    # Inside home the host is reached as before.
    ip netns exec "$home" "$bot" --join 127.0.0.1 --port 2304 "${join_args[@]}" \
        >"$work/none.join.out" 2>&1 || fail "none: the joiner inside home did not play through"
    await_exit none.host || fail "none: the host did not end"
    [ "$(cat "$work/none.host.status")" = 0 ] || fail "none: the host ended with $(cat "$work/none.host.status")"
}

# A lease of 4 s, renewed at its half, through a match paced to last longer than several
# leases: miniupnpd removes an expired mapping within a second, so the joiner, which joins
# after three leases, reaches the host only if every renewal came.
case_lease() {
    start_router yes no || { fail "lease: miniupnpd did not start"; return; }
    copy "$home" lease.host "${host_args[@]}" --port 2305 --open-router-port --router-lease 4 \
        --pace 0.3
    await_line lease.host "Your address on the internet: 11.22.33.1:2305" ||
        { fail "lease: the router mapped nothing"; return; }
    await_line lease.host "The router renewed the mapping (6)." 200 ||
        { fail "lease: fewer than six renewals in 12 s"; return; }
    copy "$wan" lease.join --join 11.22.33.1 --port 2305 "${join_args[@]}" --pace 0.3
    await_exit lease.join 1800 || { fail "lease: the match did not end"; return; }
    [ "$(cat "$work/lease.join.status")" = 0 ] || fail "lease: the joiner ended with $(cat "$work/lease.join.status")"
    local first last renewals
    first=$(head -n 1 "$work/lease.join.out" | cut -d" " -f1)
    last=$(tail -n 1 "$work/lease.join.out" | cut -d' ' -f1)
    renewals=$(grep -c "The router renewed the mapping" "$work/lease.host.out")
    echo "lease: $renewals renewals of a 4 s lease; the match lasted $(ms_between "$first" "$last") ms"
    await_exit lease.host
    [ "$(mapped 2305)" -eq 0 ] || fail "lease: the mapping outlived the match"
    grep -q "remove port mapping 2305 TCP because it has expired" "$work/miniupnpd.log" &&
        fail "lease: miniupnpd saw the lease run out"
}

# The host tells its global IPv6 address beside the router's answer, and a joiner in the wan
# plays through it (the router lets IPv6 in on that port).
case_ipv6() {
    start_router yes no || { fail "ipv6: miniupnpd did not start"; return; }
    copy "$home" ipv6.host "${host_args[@]}" --port 2307 --open-router-port
    await_line ipv6.host "Over IPv6: [2a0e:97c0:77::2]:2307" ||
        { fail "ipv6: the host did not tell its IPv6 address: $(cat "$work/ipv6.host.out")"; return; }
    copy "$wan" ipv6.join --join 2a0e:97c0:77::2 --port 2307 "${join_args[@]}"
    await_exit ipv6.join && await_exit ipv6.host || { fail "ipv6: the match did not end"; return; }
    [ "$(cat "$work/ipv6.join.status")" = 0 ] || fail "ipv6: the joiner ended with $(cat "$work/ipv6.join.status")"
    grep -q "Match digest" "$work/ipv6.join.out" && echo "ipv6: played through the host's own IPv6 address"
}

# miniupnpd writes a pinhole as raw matches: the port, then the IPv6 destination's 128 bits.
pinholed() {
    ip netns exec "$router" nft list chain inet filter miniupnpd |
        grep -c "dport $1 @nh,192,128 0x2a0e97c0007700000000000000000002 "
}
reaches6() { ip netns exec "$wan" timeout 3 bash -c "exec 3<>/dev/tcp/2a0e:97c0:77::2/$1" 2>/dev/null; }

# With IPv6 on in miniupnpd, the router's firewall drops IPv6 from the wan to home on port
# 2309 but for what its chain lets in: a host that does not ask is not reached, one that
# asks is, through a pinhole that goes when it quits.
case_pinhole() {
    start_router yes no yes || { fail "pinhole: miniupnpd did not start"; return; }
    # A miniupnpd built without IPv6 serves no firewall control and names no IPv6 address.
    grep -q "HTTP IPv6 address given to control points" "$work/miniupnpd.log" ||
        { echo "pinhole: not run: this miniupnpd offers no IPv6 pinholes (built without IPv6)"; return; }
    copy "$home" pinhole.plain "${host_args[@]}" --port 2309
    await_line pinhole.plain "Listening on port 2309" || { fail "pinhole: the plain host did not listen"; return; }
    reaches6 2309 && fail "pinhole: the firewall let IPv6 in without a pinhole"
    kill "$(cat "$work/pinhole.plain.pid")"
    await_exit pinhole.plain

    copy "$home" pinhole.host "${host_args[@]}" --port 2309 --open-router-port
    await_line pinhole.host "Over IPv6: [2a0e:97c0:77::2]:2309" ||
        { fail "pinhole: the host told no IPv6 address: $(cat "$work/pinhole.host.out")"; return; }
    await_pinhole 2309 ||
        { fail "pinhole: the router holds no pinhole: $(grep -i "AddPinhole\|authorized" "$work/miniupnpd.log" | head -n 3)"; return; }
    copy "$wan" pinhole.join --join 2a0e:97c0:77::2 --port 2309 "${join_args[@]}"
    await_exit pinhole.join && await_exit pinhole.host || { fail "pinhole: the match did not end"; return; }
    [ "$(cat "$work/pinhole.join.status")" = 0 ] || fail "pinhole: the joiner ended with $(cat "$work/pinhole.join.status")"
    grep -q "Match digest" "$work/pinhole.join.out" || fail "pinhole: the joiner played no match"
    [ "$(pinholed 2309)" -eq 0 ] || fail "pinhole: the pinhole outlived the match"

    # Hosting again, then SIGTERM: the pinhole goes and the joiner reaches nothing.
    copy "$home" pinhole.quit "${host_args[@]}" --port 2309 --open-router-port
    await_pinhole 2309 || { fail "pinhole: no second pinhole"; return; }
    kill -TERM "$(cat "$work/pinhole.quit.pid")"
    await_exit pinhole.quit || { fail "pinhole: the host did not quit"; return; }
    [ "$(pinholed 2309)" -eq 0 ] || fail "pinhole: the pinhole outlived the quitting host"
    copy "$home" pinhole.after "${host_args[@]}" --port 2309
    await_line pinhole.after "Listening on port 2309" || { fail "pinhole: the last plain host did not listen"; return; }
    reaches6 2309 && fail "pinhole: IPv6 still came in after the host quit"
    kill "$(cat "$work/pinhole.after.pid")"
    await_exit pinhole.after
    echo "pinhole: the wan reached the host over IPv6 only while it held a pinhole"
}

await_pinhole() {
    for _ in $(seq 300); do
        [ "$(pinholed "$1")" -ge 1 ] && return 0
        sleep 0.1
    done
    return 1
}

# The window hosts under --autoplay with the router asked, and a bot joins from the wan at
# the address the window's host dialog showed.
case_window() {
    [ -x "$window" ] || { echo "window: no skirmark beside the bot, not run"; return; }
    start_router yes yes || { fail "window: miniupnpd did not start"; return; }
    start_xvfb "$work/xvfb.log" || { fail "window: could not start Xvfb"; return; }
    mkdir -p "$work/window.home" "$work/window_signal.home"
    window_host window 2306
    await_mapping 2306 || { fail "window: the window mapped nothing"; return; }
    copy "$wan" window.join --join 11.22.33.1 --port 2306 "${join_args[@]}" --pace 0.03
    await_exit window.join 1800 || { fail "window: the match did not end"; return; }
    [ "$(cat "$work/window.join.status")" = 0 ] || fail "window: the bot ended with $(cat "$work/window.join.status")"
    await_exit window 600 || { fail "window: the window did not end"; return; }
    grep -q "autoplay: match 1: " "$work/window.out" || fail "window: the window played no match"
    [ "$(mapped 2306)" -eq 0 ] || fail "window: the mapping outlived the window"
    if [ -n "${ROUTER_NETNS_SHOTS:-}" ]; then
        mkdir -p "$ROUTER_NETNS_SHOTS" && cp "$work"/shots/*host* "$ROUTER_NETNS_SHOTS"/ 2>/dev/null
    fi
    echo "window: played through the router's mapping"

    # A window that hosts and is sent SIGTERM (a logout) leaves no mapping behind.
    : >"$work/miniupnpd.log"
    window_host window_signal 2308
    await_mapping 2308 || { fail "window: the second window mapped nothing"; return; }
    kill -TERM "$(cat "$work/window_signal.pid")"
    await_exit window_signal 300 || { fail "window: the window did not quit on SIGTERM"; return; }
    [ "$(mapped 2308)" -eq 0 ] || fail "window: the mapping outlived the window that quit"
    grep -q "DeletePortMapping" "$work/miniupnpd.log" ||
        fail "window: the window that quit did not remove its mapping"
    echo "window: SIGTERM removed the mapping"
}

# Starts the window hosting on `port` under --autoplay in home, asking the router.
window_host() {
    local who=$1 port=$2
    rm -f "$work/$who.status"
    # A copy of its own: the built program keeps its settings beside it, and other tests run it.
    [ -x "$work/$who.copy/bin/skirmark" ] ||
        bash "$here/../../scripts/stage_copy.sh" "$window" "$work/$who.copy" False
    (
        ip netns exec "$home" env HOME="$work/$who.home" XDG_CONFIG_HOME="$work/$who.home" \
            XDG_DATA_HOME="$work/$who.home" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$work" \
            PULSE_SERVER=unix:/nonexistent SKIRMARK_AUTOPLAY_PACE=0.03 \
            SKIRMARK_AUTOPLAY_PORT="$port" SKIRMARK_AUTOPLAY_OPEN_ROUTER_PORT=1 \
            SKIRMARK_AUTOPLAY_SHOTS="$work/shots" \
            bash -c 'echo $$ >"$0"; exec "$@"' "$work/$who.pid" "$work/$who.copy/bin/skirmark" /SERVER --autoplay \
            --autoplay-games 1 2>&1
        echo $? >"$work/$who.status"
    ) | stamp >"$work/$who.out" &
}

await_mapping() {
    for _ in $(seq 300); do
        [ "$(mapped "$1")" -ge 1 ] && return 0
        sleep 0.1
    done
    return 1
}

topology || skip "the namespaces or the router's firewall could not be set up"
for c in "${cases[@]}"; do
    "case_$c"
done
stop_router
[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "PASS"
