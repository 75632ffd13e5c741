# shellcheck shell=bash
# The router lab's network: namespaces ${lab}router, ${lab}home and
# ${lab}out; the home network on a documentation prefix, the outside one on
# a prefix of public form (a router's UPnP maps nothing from a reserved
# outside address) that exists only on the veth pair between the lab's
# router and its guest; a router with a home router's nftables firewall
# (forwarding dropped but for what the DNAT maps let in, masquerade
# outside), and no route out of the machine, which is checked. Set lab and
# dir before sourcing; lab_down takes it all away again.
: "${lab:?}" "${dir:?}" "${here:?}"
home_net=198.51.100 outside_net=11.77.0
pids=()
lab_down() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  for n in router home out; do ip netns del "$lab$n" 2>/dev/null || true; done
}
# Not for what runs in the background: $! would be a subshell's.
in_ns() { local n=$1; shift; ip netns exec "$lab$n" "$@"; }

lab_up() {
  for n in router home out; do ip netns add "$lab$n"; ip -n "$lab$n" link set lo up; done
  ip link add "${lab}h" netns "${lab}home" type veth peer name "${lab}rh" netns "${lab}router"
  ip link add "${lab}ro" netns "${lab}router" type veth peer name "${lab}o" netns "${lab}out"
  ip -n "${lab}home" addr add $home_net.2/24 dev "${lab}h"
  ip -n "${lab}router" addr add $home_net.1/24 dev "${lab}rh"
  ip -n "${lab}router" addr add $outside_net.1/24 dev "${lab}ro"
  ip -n "${lab}out" addr add $outside_net.2/24 dev "${lab}o"
  local pair n dev
  for pair in "home ${lab}h" "router ${lab}rh" "router ${lab}ro" "out ${lab}o"; do
    read -r n dev <<<"$pair"
    ip -n "$lab$n" link set "$dev" up
  done
  ip -n "${lab}home" route add default via $home_net.1
  in_ns router sysctl -qw net.ipv4.ip_forward=1

  # No packet may leave the machine: the router and the guest have no
  # default route, the host's goes to the router, and the machine's own
  # namespace holds neither prefix.
  for n in router out; do
    if ip -n "$lab$n" route show default | grep -q .; then
      echo "FAIL: the $n namespace has a default route"; exit 1
    fi
  done
  if ip -4 addr show | grep -qE "inet ($home_net|$outside_net)\."; then
    echo "FAIL: the machine's own namespace holds a lab prefix"; exit 1
  fi
  # Nor does it route to the outside prefix, nor any lab namespace but the
  # guest's hold it.
  if ip -4 route get $outside_net.2 2>/dev/null | grep -q " dev ${lab}"; then
    echo "FAIL: the machine routes to the lab's outside prefix"; exit 1
  fi
  if ip -n "${lab}home" -4 addr show | grep -q "inet $outside_net\."; then
    echo "FAIL: the home namespace holds the outside prefix"; exit 1
  fi

  in_ns router nft -f - <<NFT
table ip lab {
  map ports { type inet_service : ipv4_addr . inet_service; }
  chain pre { type nat hook prerouting priority -100; iifname "${lab}ro" dnat ip to tcp dport map @ports; }
  chain post { type nat hook postrouting priority 100; oifname "${lab}ro" masquerade; }
  chain through {
    type filter hook forward priority 0; policy drop;
    ct state established,related accept
    iifname "${lab}rh" accept
    ct status dnat accept
  }
}
# What Debian's miniupnpd-nftables writes its mappings into: its own chains,
# jumped to from a table of their own, behind the same firewall.
table inet upnp {
  chain forward {
    type filter hook forward priority 0; policy drop;
    ct state established,related accept
    iifname "${lab}rh" accept
    jump miniupnpd
    ct status dnat accept
  }
  chain miniupnpd { }
  chain prerouting { type nat hook prerouting priority -100; policy accept; jump prerouting_miniupnpd; }
  chain postrouting { type nat hook postrouting priority 100; policy accept; jump postrouting_miniupnpd; }
  chain prerouting_miniupnpd { }
  chain postrouting_miniupnpd { }
}
NFT
}

# The mappings miniupnpd made: its rules in the nat chain.
upnp_mapped() {
  in_ns router nft list chain inet upnp prerouting_miniupnpd | grep -c "dnat" || true
}

# The mappings in force: the elements of the DNAT rule's map.
mapped() {
  in_ns router nft list map ip lab ports | grep -oE '[0-9]+ : [0-9.]+ \. [0-9]+' | wc -l
}

# start_router PUBLIC_ADDRESS [--refuse CODE]: the router's NAT-PMP side.
start_router() {
  ip netns exec "${lab}router" python3 "$here/natpmp_router.py" $home_net.1 "$@" \
    >"$dir/router.log" 2>&1 &
  router=$!
  pids+=("$router")
  for _ in $(seq 100); do grep -q READY "$dir/router.log" && return; sleep 0.05; done
  echo "the test router did not start"; cat "$dir/router.log"; exit 1
}
stop_router() { kill "$router" 2>/dev/null || true; wait "$router" 2>/dev/null || true; }

# miniupnpd_up: waits until the router's miniupnpd listens, for its HTTP
# and its discovery both.
miniupnpd_up() {
  for _ in $(seq 250); do
    in_ns router ss -Hltnp | grep -q miniupnpd && in_ns router ss -Hlunp | grep -q miniupnpd &&
      return 0
    sleep 0.02 # a poll, not a wait for time to pass
  done
  echo "FAIL: miniupnpd did not start: $(cat "$dir/miniupnpd.log")"
  return 1
}
