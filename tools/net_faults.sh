#!/usr/bin/env bash
# Plays scripted network games between two headless peers (tests/network/
# net_peer) in network namespaces of this script's own (tvnet-*), with faults
# on the line between them, and reports what each side saw and whether both
# ended with the same game. Needs root; traffic stays inside the namespaces.
# Usage: tools/net_faults.sh BUILD_DIR [SCENARIO...]
#   scenarios: clean loss partition kill-guest kill-host delay (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:?build dir}")
shift
scenarios=("$@")
[ ${#scenarios[@]} -gt 0 ] || scenarios=(clean loss partition kill-guest kill-host delay)
peer=$build/tests/net_peer
out=$build/net-faults
mkdir -p "$out"
for tool in nft vde_switch wirefilter; do
  command -v "$tool" >/dev/null || { apt-get install -y nftables vde2 >/dev/null; break; }
done

A=tvnet-a B=tvnet-b R=tvnet-r
cleanup() {
  [ -f "$out/wf.pgid" ] && kill -- "-$(cat "$out/wf.pgid")" 2>/dev/null || true
  rm -f "$out/wf.pgid"
  [ -f "$out/vde.pid" ] && kill "$(cat "$out/vde.pid")" 2>/dev/null || true
  for ns in $A $B $R; do ip netns del $ns 2>/dev/null || true; done
}
trap cleanup EXIT

# Two hosts on one veth pair: 10.199.0.1 (host) and 10.199.0.2 (guest).
direct_link() {
  cleanup
  ip netns add $A; ip netns add $B
  ip link add tva0 netns $A type veth peer name tvb0 netns $B
  ip -n $A addr add 10.199.0.1/24 dev tva0; ip -n $B addr add 10.199.0.2/24 dev tvb0
  for ns in $A $B; do ip -n $ns link set lo up; done
  ip -n $A link set tva0 up; ip -n $B link set tvb0 up
}

# The same two hosts with a delaying wire between them: a vde hub on a tap
# in one bridge, wirefilter on to a tap in the other, in a middle namespace.
delayed_link() {
  cleanup
  ip netns add $A; ip netns add $B; ip netns add $R
  ip link add tva0 netns $A type veth peer name tvra netns $R
  ip link add tvb0 netns $B type veth peer name tvrb netns $R
  ip -n $A addr add 10.199.0.1/24 dev tva0; ip -n $B addr add 10.199.0.2/24 dev tvb0
  for ns in $A $B $R; do ip -n $ns link set lo up; done
  ip -n $A link set tva0 up; ip -n $B link set tvb0 up
  ip netns exec $R sh -c "
    ip link add br0 type bridge; ip link add br1 type bridge
    ip tuntap add tapA mode tap; ip tuntap add tapB mode tap
    ip link set tvra master br0; ip link set tapA master br0
    ip link set tvrb master br1; ip link set tapB master br1
    for l in br0 br1 tapA tapB tvra tvrb; do ip link set \$l up; done"
  rm -rf "$out/vde"
  ip netns exec $R vde_switch --daemon --hub --tap tapA --sock "$out/vde" \
    --pidfile "$out/vde.pid" </dev/null >"$out/vde.log" 2>&1
  # Its own process group, so that cleanup ends the pipe and nothing else.
  ip netns exec $R setsid -f sh -c \
    "echo \$\$ > $out/wf.pgid; sleep infinity | wirefilter -v $out/vde:tap://tapB -d $1" \
    </dev/null >"$out/wf.log" 2>&1
  sleep 1
}

# Filters the guest's side of the line: loss, or everything (a partition).
guest_filter() {
  ip netns exec $B nft add table inet tvfault
  ip netns exec $B nft "add chain inet tvfault in { type filter hook input priority 0; }"
  ip netns exec $B nft "add chain inet tvfault out { type filter hook output priority 0; }"
  ip netns exec $B nft add rule inet tvfault in ip saddr 10.199.0.1 "$@" drop
  ip netns exec $B nft add rule inet tvfault out ip daddr 10.199.0.1 "$@" drop
}
guest_unfilter() { ip netns exec $B nft delete table inet tvfault; }

# start_game PACE_MS: the host in A, the guest in B; sets HOST_PID GUEST_PID.
start_game() {
  rm -f "$out"/host.* "$out"/guest.*
  ip netns exec $A env NET_PEER_PACE_MS=$1 NET_PEER_OUT="$out/host.txt" \
    "$peer" host 47700 fox >"$out/host.log" 2>&1 &
  HOST_PID=$!
  for _ in $(seq 50); do grep -q '^CODE' "$out/host.log" 2>/dev/null && break; sleep 0.1; done
  local code; code=$(awk '/^CODE/ {print $2}' "$out/host.log")
  ip netns exec $B env NET_PEER_PACE_MS=$1 NET_PEER_OUT="$out/guest.txt" \
    "$peer" join 10.199.0.1 47700 "$code" >"$out/guest.log" 2>&1 &
  GUEST_PID=$!
}
wait_for() {  # wait_for FILE PATTERN SECONDS
  for _ in $(seq $(($3 * 10))); do grep -q "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}
# Median milliseconds from a move's SENT on one side to its GOT on the other.
latency() {
  awk '$1 == "SENT" {sent[$2] = $3} $1 == "GOT" {got[$2] = $3}
       END {for (k in got) if (k in sent) printf "%.2f\n", (got[k] - sent[k]) / 1000}' \
    "$out/host.log" "$out/guest.log" | sort -n |
    awk '{d[NR] = $1} END {if (NR == 0) print "none";
         else printf "%s ms median of %d, max %s ms\n", d[int((NR + 1) / 2)], NR, d[NR]}'
}
finish() {  # finish NAME: waits for both, compares their games
  wait "$HOST_PID" 2>/dev/null || true
  wait "$GUEST_PID" 2>/dev/null || true
  local same=no
  cmp -s "$out/host.txt" "$out/guest.txt" && same=yes
  echo "$1: moves host $(grep -c . "$out/host.txt" 2>/dev/null || echo 0)," \
    "guest $(grep -c . "$out/guest.txt" 2>/dev/null || echo 0), same game: $same;" \
    "move latency $(latency)"
  cp "$out/host.log" "$out/$1.host.log"; cp "$out/guest.log" "$out/$1.guest.log"
}
# The peers' clock: the system's monotonic one.
now_us() { python3 -c 'import time; print(int(time.monotonic() * 1e6))'; }

for s in "${scenarios[@]}"; do
  case $s in
    clean)
      direct_link; start_game 300; finish clean ;;
    loss)
      direct_link; guest_filter numgen random mod 10 == 0; start_game 300; finish loss ;;
    partition)
      direct_link; start_game 1000
      wait_for "$out/host.log" '^SENT 3 ' 20
      guest_filter; t0=$(now_us); sleep 15; guest_unfilter; healed=$(now_us)
      wait_for "$out/guest.log" '^JOINED' 0 || true
      wait_for "$out/host.log" '^DONE' 60 || true
      finish partition
      back=$(awk -v h="$healed" '$1 == "JOINED" && $3 + 0 > h + 0 {print $3; exit}' "$out/partition.guest.log")
      away=$(awk -v t="$t0" '$1 == "AWAY" && $3 + 0 > t + 0 {print ($3 - t) / 1e6; exit}' "$out/partition.host.log")
      resumed=never
      [ -n "$back" ] && resumed="$(awk -v b="$back" -v h="$healed" 'BEGIN {printf "%.3f s", (b - h) / 1e6}')"
      echo "partition: host saw the guest away ${away:-never} s after the cut; play resumed $resumed after the heal" ;;
    kill-guest|kill-host)
      direct_link; start_game 500
      wait_for "$out/host.log" '^SENT 3 ' 20
      if [ $s = kill-guest ]; then victim=$GUEST_PID watcher=host; else victim=$HOST_PID watcher=guest; fi
      t0=$(now_us); kill -9 "$victim"
      wait_for "$out/$watcher.log" '^AWAY' 15 || true
      away=$(awk -v t="$t0" '$1 == "AWAY" && $3 + 0 > t + 0 {print ($3 - t) / 1e6; exit}' "$out/$watcher.log")
      state=$(tail -1 "$out/$watcher.log")
      kill "$HOST_PID" "$GUEST_PID" 2>/dev/null || true
      wait 2>/dev/null || true
      echo "$s: the $watcher saw its peer away ${away:-never} s after SIGKILL; its last line: $state;" \
        "moves it holds: $(grep -c '^SENT\|^GOT' "$out/$watcher.log")" ;;
    delay)
      for d in "100" "200+50"; do
        delayed_link "$d"; start_game 600; finish "delay-$d"
      done ;;
  esac
done
