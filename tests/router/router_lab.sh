#!/usr/bin/env bash
# The router lab: a home router in a network namespace of its own (NAT-PMP
# from natpmp_router.py, or Debian's miniupnpd, over an nftables firewall
# that drops forwarding and masquerades), a host's namespace behind it and a
# guest's outside. Two processes of the real network code (net_peer) play
# through it: the host opens the router, the guest joins the router's
# outside address, and the mapping is gone once the host is.
# The lab's prefixes exist only on veth pairs between its own namespaces,
# none of which has a route out of the machine.
#   router_lab.sh NET_PEER
set -euo pipefail
peer=${1:?net_peer}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e/skip_lib.sh
. "$here/../e2e/skip_lib.sh"
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: the router lab makes network namespaces, which takes root"
  exit 77
fi
for tool in ip nft python3; do command -v $tool >/dev/null || skip "no $tool"; done
[ -x /usr/sbin/miniupnpd ] || skip "no miniupnpd (miniupnpd-nftables)"

lab=rl$$
dir=$(mktemp -d)
export XDG_CONFIG_HOME=$dir/config
# shellcheck source-path=SCRIPTDIR source=lab_lib.sh
. "$here/lab_lib.sh"
trap 'lab_down; rm -rf "$dir"' EXIT
lab_up

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# host NAME [ENV...]: a host behind the router; sets host and its log.
host() {
  local name=$1; shift
  ip netns exec "${lab}home" env NET_PEER_ROUTER=any NET_PEER_PACE_MS=150 "$@" \
    "$peer" host 47624 fox >"$dir/$name.host" 2>&1 &
  host=$!
  pids+=("$host")
  for _ in $(seq 200); do grep -q '^ROUTER ' "$dir/$name.host" && return; sleep 0.05; done
  echo "the host said nothing of the router"; cat "$dir/$name.host"
}
# join NAME PORT: the guest, outside, at the router's outside address.
join() {
  local name=$1 port=$2 code
  code=$(awk '/^CODE/ {print $2}' "$dir/$name.host")
  in_ns out env NET_PEER_PACE_MS=150 "$peer" join $outside_net.1 "$port" "$code" \
    >"$dir/$name.guest" 2>&1
}
said() { grep '^ROUTER ' "$dir/$1.host" | head -1; }
# ended NAME: the host's end once its game is over; one left waiting for a
# guest that never came is stopped.
ended() {
  for _ in $(seq 100); do
    kill -0 "$host" 2>/dev/null || break
    sleep 0.05
  done
  kill "$host" 2>/dev/null || true
  wait "$host"
}

# 1. NAT-PMP opens the port: a whole game through it, then the mapping goes.
start_router $outside_net.1
host natpmp
said natpmp | grep -q "^ROUTER OPENED natpmp $outside_net.1 47624 " ||
  fail "NAT-PMP: $(said natpmp)"
join natpmp 47624 || fail "NAT-PMP: the guest could not play: $(tail -2 "$dir/natpmp.guest")"
ended natpmp || fail "NAT-PMP: the host failed"
grep -q '^DONE 12' "$dir/natpmp.guest" || fail "NAT-PMP: the game was not played through"
grep -q '^UNMAP 47624' "$dir/router.log" || fail "NAT-PMP: the mapping was not removed on leaving"
[ "$(mapped)" -eq 0 ] || fail "NAT-PMP: a mapping is left"
echo "natpmp: $(said natpmp); 12 moves from outside; removed on leaving"
stop_router

# 2. The outside port is another computer's: the next one is taken and shown.
start_router $outside_net.1
in_ns router ip addr add $home_net.3/24 dev "${lab}rh"
# That computer's own NAT-PMP request for TCP 47624, for an hour.
in_ns router python3 -c "
import socket, struct
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(('$home_net.3', 0))
s.settimeout(2)
s.sendto(struct.pack('!BBHHHI', 0, 2, 0, 47624, 47624, 3600), ('$home_net.1', 5351))
s.recv(64)"
host taken
said taken | grep -q "^ROUTER OPENED natpmp $outside_net.1 47625 " || fail "taken: $(said taken)"
join taken 47625 || fail "taken: the guest could not join on the port shown"
ended taken
echo "taken: $(said taken)"
stop_router
in_ns router nft flush map ip lab ports

# 3. A short lease is renewed while the game goes on, and never lapses.
start_router $outside_net.1
host lease NET_PEER_LEASE=3 NET_PEER_PACE_MS=700
join lease 47624 || fail "lease: the guest could not play"
ended lease
renewals=$(grep -c '^MAP 47624' "$dir/router.log" || true)
[ "$renewals" -ge 2 ] || fail "lease: renewed $((renewals - 1)) times"
grep -q '^EXPIRE' "$dir/router.log" && fail "lease: the mapping lapsed during the game"
echo "lease: asked $renewals times over a 3 s lease"
stop_router

# 4. The router's own outside address is shared: carrier-grade NAT is told.
start_router 100.64.0.7
host cgnat
said cgnat | grep -q '^ROUTER BEHIND natpmp 100.64.0.7 ' || fail "CGNAT: $(said cgnat)"
kill "$host"; wait "$host" 2>/dev/null || true
[ "$(mapped)" -eq 0 ] || fail "CGNAT: a mapping was made all the same"
echo "cgnat: $(said cgnat)"
stop_router

# 5. The router refuses: its answer is told.
start_router $outside_net.1 --refuse 2
host refused
said refused | grep -q '^ROUTER REFUSED natpmp ' || fail "refused: $(said refused)"
kill "$host"; wait "$host" 2>/dev/null || true
stop_router

# 6. No router answers: the guest's join is refused at the router.
host none
said none | grep -q '^ROUTER NOROUTER ' || fail "no router: $(said none)"
if join none 47624; then fail "no router: the guest got in"; fi
grep -qE '^ENDED ' "$dir/none.guest" || fail "no router: the guest was told nothing"
kill "$host"; wait "$host" 2>/dev/null || true
echo "no router: $(said none); the guest: $(grep '^ENDED' "$dir/none.guest")"

# 7. A host killed with the port open: the next start removes the mapping.
start_router $outside_net.1
host killed
kill -9 "$host"; wait "$host" 2>/dev/null || true
[ "$(mapped)" -eq 1 ] || fail "killed: no mapping was left to remove"
in_ns home "$peer" clean
grep -q '^UNMAP 47624' "$dir/router.log" || fail "killed: the left mapping was not removed"
[ "$(mapped)" -eq 0 ] || fail "killed: a mapping is left after the next start"
echo "killed: the left mapping removed at the next start"
stop_router

# 8. Debian's miniupnpd over UPnP-IGD: a whole game through the port it
# maps, and the mapping gone once the host has left.
cat >"$dir/miniupnpd.conf" <<CONF
ext_ifname=${lab}ro
listening_ip=${lab}rh
enable_natpmp=no
enable_upnp=yes
secure_mode=yes
upnp_table_name=upnp
upnp_nat_table_name=upnp
allow 1024-65535 $home_net.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
CONF
ip netns exec "${lab}router" /usr/sbin/miniupnpd -f "$dir/miniupnpd.conf" -d -P "$dir/miniupnpd.pid" \
  >"$dir/miniupnpd.log" 2>&1 &
pids+=($!)
miniupnpd_up
host upnp NET_PEER_ROUTER=upnp
said upnp | grep -q "^ROUTER OPENED upnp $outside_net.1 47624 " || fail "miniupnpd: $(said upnp)"
[ "$(upnp_mapped)" -ge 1 ] || fail "miniupnpd: no mapping in its chain"
join upnp 47624 || fail "miniupnpd: the guest could not play: $(tail -2 "$dir/upnp.guest")"
ended upnp || fail "miniupnpd: the host failed"
grep -q '^DONE 12' "$dir/upnp.guest" || fail "miniupnpd: the game was not played through"
[ "$(upnp_mapped)" -eq 0 ] || fail "miniupnpd: a mapping is left after leaving"
echo "miniupnpd: $(said upnp); 12 moves from outside; removed on leaving"

if [ "$failures" -ne 0 ]; then
  for f in "$dir"/*.host "$dir"/*.guest "$dir"/router.log "$dir"/miniupnpd.log; do
    echo "== $f"; tail -5 "$f"
  done
  exit 1
fi
echo "router lab: every case passed"
