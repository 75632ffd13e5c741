#!/usr/bin/env bash
# Runs the move-list fuzzer for a bounded time and fails on any finding.
# Usage: tools/fuzz.sh BUILD_DIR [SECONDS]; FUZZ_WORKERS sets the processes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build dir}
seconds=${2:-60}
cores=$(nproc)
workers=${FUZZ_WORKERS:-$((cores < 4 ? cores : 4))}
fuzzer=$build/fuzz/move_list_fuzz
out=$build/fuzz-run
mkdir -p "$out" "$build/corpus"
rm -f "$out"/*.log

pids=()
for i in $(seq "$workers"); do
  # The workers share the corpus in the build dir; the seeds stay untouched.
  "$fuzzer" -max_total_time="$seconds" -max_len=2048 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/" "$build/corpus" tests/move_lists \
    >"$out/worker-$i.log" 2>&1 &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done

runs=$(awk '/^stat::number_of_executed_units:/ {s += $2} END {print s + 0}' "$out"/worker-*.log)
echo "move_list_fuzz: $runs executions in ${seconds}s with $workers workers"
if [ "$failed" -ne 0 ] || ls "$out"/crash-* "$out"/leak-* "$out"/timeout-* "$out"/oom-* >/dev/null 2>&1; then
  for log in "$out"/worker-*.log; do grep -B2 -A30 -E 'ERROR|SUMMARY|deadly' "$log" || true; done
  echo "move_list_fuzz: FINDINGS, see $out" >&2
  exit 1
fi
