#!/usr/bin/env bash
# Random input against the real window, offscreen, its invariants checked
# after every event; and against two windows playing a network game on
# loopback (net_monkey), checked whenever nothing is in flight.
#   tools/monkey.sh SECONDS [SEED]     each build that exists: build/, build-asan/
#   tools/monkey.sh --replay FILE      the events of a window monkey's finding, in build/
#   tools/monkey.sh --replay-net FILE  the same for the network monkey
# A finding prints its seed and event and writes the events to
# monkey_events.txt (net_monkey_events.txt) in the build folder.
# MONKEY_SLOWDOWN stretches the handling-time budgets (100 ms an event) on a
# busy or slow machine; the sanitizer build stretches them five times more.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
# The windows' file dialogs keep their history in a home of the monkeys'
# own, never in the user's.
home=$(mktemp -d "${TMPDIR:-/tmp}/tarnvale-monkey-XXXXXX")
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
  XDG_STATE_HOME=$home/.local/state XDG_CACHE_HOME=$home/.cache
slowdown=${MONKEY_SLOWDOWN:-1}

if [ "${1:-}" = --replay ]; then
  MONKEY_SLOWDOWN=$slowdown build/tests/monkey --replay "$2" --log build/monkey_replay.txt
  exit
fi
if [ "${1:-}" = --replay-net ]; then
  MONKEY_SLOWDOWN=$slowdown build/tests/net_monkey --replay "$2" --log build/net_monkey_replay.txt
  exit
fi

seconds=${1:-20}
seed=${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
# Both monkeys in both builds at once, each a process of one thread, each
# telling into a file of its own.
pids=()
runs=()
for dir in build build-asan; do
  factor=$slowdown
  [ "$dir" = build-asan ] && factor=$(awk "BEGIN { print $slowdown * 5 }")
  for monkey in monkey net_monkey; do
    [ -x "$dir/tests/$monkey" ] || continue
    echo "$monkey in $dir, seed $seed, $seconds s"
    MONKEY_SLOWDOWN=$factor \
      ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1 \
      UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "$dir/tests/$monkey" --seconds "$seconds" --seed "$seed" --log "$dir/${monkey}_events.txt" \
      > "$dir/${monkey}_output.txt" 2>&1 &
    pids+=($!)
    runs+=("$dir/$monkey")
  done
done
status=0
for i in "${!pids[@]}"; do
  result=passed
  wait "${pids[$i]}" || { status=1; result=FAILED; }
  echo "--- ${runs[$i]##*/} in ${runs[$i]%/*}:"
  cat "${runs[$i]%/*}/${runs[$i]##*/}_output.txt"
  # One line a monkey, which tools/test.sh counts as a test.
  echo "part: ${runs[$i]##*/} in ${runs[$i]%/*} $result"
done
exit $status
