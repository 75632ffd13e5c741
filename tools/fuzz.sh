#!/usr/bin/env bash
# Runs the fuzzers for a bounded time each and fails on any finding: the
# move-list reader for SECONDS, the network protocol's reader for
# NET_FUZZ_SECONDS (half of SECONDS unless set), the invitation's and the
# router's outside address's readers for a quarter of SECONDS, and the
# game-record and position reader for as long as the protocol's.
# Usage: tools/fuzz.sh BUILD_DIR [SECONDS]; FUZZ_WORKERS sets the processes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build dir}
seconds=${2:-60}
net_seconds=${NET_FUZZ_SECONDS:-$((seconds / 2))}
cores=$(nproc)
workers=${FUZZ_WORKERS:-$((cores < 4 ? cores : 4))}

# run_fuzzer NAME SEEDS SECONDS MAX_LEN
run_fuzzer() {
  local name=$1 seeds=$2 time=$3 max_len=$4
  local fuzzer=$build/fuzz/$name out=$build/fuzz-run/$name corpus=$build/corpus/$name
  mkdir -p "$out" "$corpus"
  rm -f "$out"/*.log
  echo "$name: $workers workers for ${time}s"
  local pids=() failed=0
  for i in $(seq "$workers"); do
    # The workers share the corpus in the build dir; the seeds stay untouched.
    "$fuzzer" -max_total_time="$time" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$out/" "$corpus" "$seeds" \
      >"$out/worker-$i.log" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done

  local runs
  runs=$(awk '/^stat::number_of_executed_units:/ {s += $2} END {print s + 0}' "$out"/worker-*.log)
  echo "$name: $runs executions in ${time}s with $workers workers"
  if [ "$failed" -ne 0 ] || ls "$out"/crash-* "$out"/leak-* "$out"/timeout-* "$out"/oom-* >/dev/null 2>&1; then
    for log in "$out"/worker-*.log; do grep -B2 -A30 -E 'ERROR|SUMMARY|deadly' "$log" || true; done
    echo "$name: FINDINGS, see $out" >&2
    return 1
  fi
}

# Both run whatever the first finds; each ends in a line that
# tools/test.sh counts as a test.
status=0
for fuzzer in "move_list_fuzz tests/move_lists $seconds 2048" \
  "net_protocol_fuzz tests/net_messages $net_seconds 4096" \
  "invitation_fuzz tests/invitations $(((seconds + 3) / 4)) 512" \
  "pgn_fuzz tests/pgn_games $net_seconds 65536"; do
  read -r name seeds time max_len <<< "$fuzzer"
  if run_fuzzer "$name" "$seeds" "$time" "$max_len"; then
    echo "part: $name passed"
  else
    echo "part: $name FAILED"
    status=1
  fi
done
exit $status
