#!/usr/bin/env bash
# Builds everything and runs every test. Each stage's output goes to a log
# under build-logs/ and ends in one summary line here; the last line
# counts the tests of all stages.
#   tools/test.sh                 every stage
#   tools/test.sh STAGE...        only these: unit asan monkey fuzz windows
# (the monkey runs in whichever of build/ and build-asan/ exists).
set -euo pipefail
cd "$(dirname "$0")/.."
all_stages=(unit asan monkey fuzz windows)
wanted=("$@")
[ ${#wanted[@]} -gt 0 ] || wanted=("${all_stages[@]}")
for w in "${wanted[@]}"; do
  [[ " ${all_stages[*]} " == *" $w "* ]] || { echo "no stage '$w'; stages: ${all_stages[*]}" >&2; exit 2; }
done
want() { [[ " ${wanted[*]} " == *" $1 "* ]]; }
tools/setup.sh
jobs=$(nproc)
logs=build-logs
mkdir -p "$logs"
passed=0
failed=0

# stage NAME COMMAND...: runs it into its log and says how it went.
stage() {
  local name=$1
  shift
  local log=$logs/$name.log start=$SECONDS
  if "$@" > "$log" 2>&1; then
    took=$((SECONDS - start))
    [ -n "${counted:-}" ] || echo "$name: ok in $took s (log: $log)"
    return 0
  fi
  took=$((SECONDS - start))
  tail -n 40 "$log"
  echo "$name: FAILED in $took s (log: $log)"
  return 1
}

# ctest_stage NAME DIR [ENV...]: a test run, counted test by test.
ctest_stage() {
  local name=$1 dir=$2
  shift 2
  local status=0
  counted=1 stage "$name" env "$@" ctest --test-dir "$dir" --output-on-failure -j "$jobs" || status=1
  local total fails
  total=$(sed -n 's/.* tests failed out of \([0-9]*\)/\1/p' "$logs/$name.log" | tail -n 1)
  fails=$(sed -n 's/.*, \([0-9]*\) tests failed out of .*/\1/p' "$logs/$name.log" | tail -n 1)
  if [ -n "$total" ]; then
    passed=$((passed + total - fails))
    failed=$((failed + fails))
    echo "$name: $((total - fails)) of $total tests passed in $took s (log: $logs/$name.log)"
  elif [ $status -ne 0 ]; then
    failed=$((failed + 1))
  fi
}

# one NAME COMMAND...: a stage that is one test of its own.
one() {
  if stage "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}

if want unit; then
  stage configure cmake -S . -B build -G Ninja &&
    stage build cmake --build build -j "$jobs" &&
    ctest_stage tests build || failed=$((failed + 1))
fi

# The whole suite again with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; the first finding fails the test it is in.
if want asan; then
  stage configure-asan cmake -S . -B build-asan -G Ninja -DTARNVALE_SANITIZE=ON \
    -DTARNVALE_BENCH=OFF &&
    stage build-asan cmake --build build-asan -j "$jobs" &&
    ctest_stage tests-asan build-asan \
      ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1 \
      UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 || failed=$((failed + 1))
fi

# Random input against the real window in both builds; a busy machine
# gets three times the handling-time budgets.
if want monkey; then
  one monkey env MONKEY_SLOWDOWN="${MONKEY_SLOWDOWN:-3}" tools/monkey.sh "${MONKEY_SECONDS:-20}"
fi

# A minute of fuzzing the move-list reader (clang's libFuzzer).
if want fuzz; then
  stage configure-fuzz cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
    -DTARNVALE_FUZZ=ON -DTARNVALE_UI=OFF -DTARNVALE_BENCH=OFF -DBUILD_TESTING=OFF &&
    stage build-fuzz cmake --build build-fuzz -j "$jobs" &&
    one fuzz tools/fuzz.sh build-fuzz "${FUZZ_SECONDS:-60}" || failed=$((failed + 1))
fi

# The Windows program: cross-built with MinGW-w64 against a Qt for Windows
# that tools/windows.sh builds once and caches, then its tests, the monkey,
# the real window and the installer under Wine.
if want windows; then
  one windows tools/windows.sh test
fi

echo "$passed passed, $failed failed, in $((SECONDS / 60)) min $((SECONDS % 60)) s"
[ "$failed" -eq 0 ]
