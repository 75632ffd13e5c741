#!/usr/bin/env bash
# Two processes play a whole game through their network code on loopback:
# the host (the fox) and the guest each play their side of a game the fox
# wins, the guest's line is cut once on the way and comes back by itself,
# and both end with the same move list, byte for byte.
set -euo pipefail
peer=${1:?net_peer}
dir=$(mktemp -d)
trap 'kill $host $guest 2>/dev/null || true; rm -rf "$dir"' EXIT
NET_PEER_PACE_MS=50 NET_PEER_OUT=$dir/host.txt "$peer" host 0 fox >"$dir/host.log" 2>&1 &
host=$!
for _ in $(seq 100); do grep -q '^CODE' "$dir/host.log" && break; sleep 0.05; done
read -r _ code port < <(grep '^CODE' "$dir/host.log")
NET_PEER_PACE_MS=50 NET_PEER_DROP_AFTER=5 NET_PEER_OUT=$dir/guest.txt \
  "$peer" join 127.0.0.1 "$port" "$code" >"$dir/guest.log" 2>&1 &
guest=$!
status=0
wait $host || status=$?
wait $guest || status=$?
cat "$dir/host.log" "$dir/guest.log"
[ $status -eq 0 ] || { echo "a peer failed: $status"; exit 1; }
grep -q '^DROPPED' "$dir/guest.log" || { echo "the guest's line was never cut"; exit 1; }
grep -q '^JOINED 5' "$dir/guest.log" || { echo "the guest did not come back"; exit 1; }
[ "$(grep -c . "$dir/host.txt")" -eq 12 ] || { echo "the game is not whole"; exit 1; }
cmp "$dir/host.txt" "$dir/guest.txt"
echo "two processes: 12 moves, one reconnection, the same game"
