#!/usr/bin/env bash
# Builds everything and runs every test. Each stage says when it starts,
# tells the step it is at every 30 s while it runs, writes its output to a
# log under build-logs/ and ends in one line here; a failed stage shows the
# first error of its log. The last line counts the tests of all stages,
# each part of the monkey, fuzz and windows stages one of them.
#   tools/test.sh                 every stage
#   tools/test.sh STAGE...        only these: unit asan monkey fuzz windows
# (the monkey runs in whichever of build/ and build-asan/ exists). JOBS sets
# the build and test jobs (all cores unless set).
set -euo pipefail
cd "$(dirname "$0")/.."
all_stages=(unit asan monkey fuzz windows)
wanted=("$@")
[ ${#wanted[@]} -gt 0 ] || wanted=("${all_stages[@]}")
for w in "${wanted[@]}"; do
  [[ " ${all_stages[*]} " == *" $w "* ]] || { echo "no stage '$w'; stages: ${all_stages[*]}" >&2; exit 2; }
done
want() { [[ " ${wanted[*]} " == *" $1 "* ]]; }
tools/setup.sh test
# The windows stage's packages too, before any stage: what is installed,
# and a password that sudo may ask for, are seen here rather than in a log.
if want windows; then tools/windows.sh setup; fi
jobs=${JOBS:-$(nproc)}
logs=build-logs
mkdir -p "$logs"
passed=0
failed=0
# shellcheck source=tools/test_lib.sh
source tools/test_lib.sh
# What the user's own files are before the stages, to hold them to at the end.
user_record=$logs/user_files.txt
bash tests/support/user_files.sh snapshot "$user_record"

if want unit; then
  # The tests' part of the build on, should tools/play.sh have left it out.
  stage configure cmake -S . -B build -G Ninja -DBUILD_TESTING=ON &&
    stage build cmake --build build -j "$jobs" &&
    stage_counted tests ctest --test-dir build --output-on-failure -j "$jobs" ||
    failed=$((failed + 1))
fi

# The whole suite again with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; the first finding fails the test it is in.
if want asan; then
  stage configure-asan cmake -S . -B build-asan -G Ninja -DTARNVALE_SANITIZE=ON &&
    stage build-asan cmake --build build-asan -j "$jobs" &&
    stage_counted tests-asan env \
      ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1 \
      UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      ctest --test-dir build-asan --output-on-failure -j "$jobs" ||
    failed=$((failed + 1))
fi

# Random input against the real window in both builds; a busy machine
# gets three times the handling-time budgets.
if want monkey; then
  stage_counted monkey env MONKEY_SLOWDOWN="${MONKEY_SLOWDOWN:-3}" \
    tools/monkey.sh "${MONKEY_SECONDS:-20}"
fi

# A minute of fuzzing the move-list reader (clang's libFuzzer), half a
# minute the network protocol's.
if want fuzz; then
  stage configure-fuzz cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
    -DTARNVALE_FUZZ=ON -DTARNVALE_UI=OFF -DBUILD_TESTING=OFF &&
    stage build-fuzz cmake --build build-fuzz -j "$jobs" &&
    stage_counted fuzz tools/fuzz.sh build-fuzz "${FUZZ_SECONDS:-60}" ||
    failed=$((failed + 1))
fi

# The Windows program: cross-built with MinGW-w64 against a Qt for Windows
# that tools/windows.sh builds once and caches, then its tests, the monkey,
# the real window and the installer under Wine.
if want windows; then
  stage_counted windows tools/windows.sh test
fi

stage_counted user-files bash tests/support/user_files.sh check "$user_record"

echo "took $((SECONDS / 60)) min $((SECONDS % 60)) s"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
