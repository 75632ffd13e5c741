#!/usr/bin/env bash
# The router lab over IPv6: the same namespaces as router_lab.sh, with an
# IPv6 network of documentation prefixes on each veth pair, no NAT there,
# and the router's firewall dropping what comes in from outside. Debian's
# miniupnpd, in its IGDv2 mode with IPv6 on, is asked by the host (net_peer)
# for a pinhole to its own global address; the guest outside plays a whole
# game through it, and the pinhole is gone once the host has left, and
# after a kill -9 once the next start has run.
#   pinhole_lab.sh NET_PEER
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
grep -qa WANIPv6FirewallControl /usr/sbin/miniupnpd ||
  skip "this miniupnpd has no IPv6 firewall control"

lab=pl$$
dir=$(mktemp -d)
export XDG_CONFIG_HOME=$dir/config
# shellcheck source-path=SCRIPTDIR source=lab_lib.sh
. "$here/lab_lib.sh"
trap 'lab_down; rm -rf "$dir"' EXIT
lab_up

home6=2001:db8:38:1 outside6=2001:db8:38:2
host6=$home6::2
for n in router home out; do in_ns "$n" sysctl -qw net.ipv6.conf.all.accept_dad=0; done
ip -n "${lab}home" addr add $host6/64 dev "${lab}h" nodad
ip -n "${lab}router" addr add $home6::1/64 dev "${lab}rh" nodad
ip -n "${lab}router" addr add $outside6::1/64 dev "${lab}ro" nodad
ip -n "${lab}out" addr add $outside6::2/64 dev "${lab}o" nodad
ip -n "${lab}home" -6 route add default via $home6::1
# The guest reaches the home network through the router, and nothing else.
ip -n "${lab}out" -6 route add $home6::/64 via $outside6::1
in_ns router sysctl -qw net.ipv6.conf.all.forwarding=1
if ip -6 addr show | grep -qE "inet6 2001:db8:38:"; then
  echo "FAIL: the machine's own namespace holds a lab prefix"; exit 1
fi
if ip -6 route get $outside6::2 2>/dev/null | grep -q " dev ${lab}"; then
  echo "FAIL: the machine routes to the lab's IPv6 prefix"; exit 1
fi
for n in router out; do
  if ip -n "$lab$n" -6 route show default | grep -q .; then
    echo "FAIL: the $n namespace has an IPv6 default route"; exit 1
  fi
done

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cat >"$dir/miniupnpd.conf" <<CONF
ext_ifname=${lab}ro
ext_ifname6=${lab}ro
listening_ip=${lab}rh
ipv6_disable=no
force_igd_desc_v1=no
enable_natpmp=no
enable_upnp=yes
secure_mode=yes
upnp_table_name=upnp
upnp_nat_table_name=upnp
allow 1024-65535 $home_net.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
CONF
ip netns exec "${lab}router" /usr/sbin/miniupnpd -f "$dir/miniupnpd.conf" -d \
  -P "$dir/miniupnpd.pid" >"$dir/miniupnpd.log" 2>&1 &
pids+=($!)
miniupnpd_up

# The pinholes miniupnpd made: its rules for the host's address, which it
# writes as the raw bytes of the IPv6 header's destination.
host6_hex=0x20010db8003800010000000000000002
pinholes() { in_ns router nft list chain inet upnp miniupnpd | grep -c "$host6_hex" || true; }

# host NAME [ENV...]: a host behind the router asking for a pinhole.
host() {
  local name=$1; shift
  ip netns exec "${lab}home" env NET_PEER_IPV6=$host6 NET_PEER_PACE_MS=150 "$@" \
    "$peer" host 47624 fox >"$dir/$name.host" 2>&1 &
  host=$!
  pids+=("$host")
  local start
  start=$(date +%s%N)
  # Discovery takes its 2 s, then the router's answers.
  for _ in $(seq 200); do
    if grep -q '^PINHOLE ' "$dir/$name.host"; then
      echo "$name: the router answered in $((($(date +%s%N) - start) / 1000000)) ms"
      return
    fi
    sleep 0.02
  done
  echo "the host said nothing of the pinhole"; cat "$dir/$name.host"
}
said() { grep '^PINHOLE ' "$dir/$1.host" | head -1; }
join() {
  local name=$1 code
  code=$(awk '/^CODE/ {print $2}' "$dir/$name.host")
  in_ns out env NET_PEER_PACE_MS=150 "$peer" join "$host6" 47624 "$code" \
    >"$dir/$name.guest" 2>&1
}

# 0. Without a pinhole the router's firewall keeps the guest out.
ip netns exec "${lab}home" env NET_PEER_PACE_MS=150 "$peer" host 47624 fox \
  >"$dir/closed.host" 2>&1 &
host=$!
pids+=("$host")
for _ in $(seq 250); do grep -q '^CODE ' "$dir/closed.host" && break; sleep 0.02; done
if join closed; then fail "closed: the guest got in through the firewall"; fi
kill "$host" 2>/dev/null || true; wait "$host" 2>/dev/null || true
echo "closed: $(grep -m1 '^ENDED' "$dir/closed.guest" || echo 'no answer')"

# 1. A pinhole opened, a whole game through it, and gone on leaving.
host open
said open | grep -q "^PINHOLE OPENED $host6 47624 " || fail "pinhole: $(said open)"
[ "$(pinholes)" -ge 1 ] || fail "pinhole: no rule in miniupnpd's chain"
join open || fail "pinhole: the guest could not play: $(tail -2 "$dir/open.guest")"
for _ in $(seq 100); do kill -0 "$host" 2>/dev/null || break; sleep 0.05; done
wait "$host" || fail "pinhole: the host failed"
grep -q '^DONE 12' "$dir/open.guest" || fail "pinhole: the game was not played through"
grep -q '^PINHOLE_CLOSED' "$dir/open.host" || fail "pinhole: the host did not close it"
[ "$(pinholes)" -eq 0 ] || fail "pinhole: a rule is left after leaving"
echo "pinhole: $(said open); 12 moves from outside; removed on leaving"

# 2. A short lease renewed through a game.
host lease NET_PEER_LEASE=3 NET_PEER_PACE_MS=700
join lease || fail "lease: the guest could not play"
for _ in $(seq 100); do kill -0 "$host" 2>/dev/null || break; sleep 0.05; done
wait "$host" || true
renewed=$(grep -c "updating lease duration" "$dir/miniupnpd.log" || true)
[ "$renewed" -ge 1 ] || fail "lease: never renewed"
grep -q '^DONE 12' "$dir/lease.guest" || fail "lease: the game was not played through"
echo "lease: renewed $renewed times over a 3 s lease"

# 3. A host killed with the pinhole open: the next start removes it.
host killed
kill -9 "$host"; wait "$host" 2>/dev/null || true
[ "$(pinholes)" -ge 1 ] || fail "killed: no pinhole was left to remove"
in_ns home "$peer" clean
[ "$(pinholes)" -eq 0 ] || fail "killed: a pinhole is left after the next start"
echo "killed: the left pinhole removed at the next start"

if [ "$failures" -ne 0 ]; then
  for f in "$dir"/*.host "$dir"/*.guest "$dir"/miniupnpd.log; do
    echo "== $f"; tail -8 "$f"
  done
  exit 1
fi
echo "pinhole lab: every case passed"
