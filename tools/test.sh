#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The whole suite again with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; the first finding fails the test it is in.
cmake -S . -B build-asan -G Ninja -DTARNVALE_SANITIZE=ON -DTARNVALE_BENCH=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# Random input against the real window in both builds; a busy machine
# gets three times the handling-time budgets.
MONKEY_SLOWDOWN=${MONKEY_SLOWDOWN:-3} tools/monkey.sh "${MONKEY_SECONDS:-20}"

# A minute of fuzzing the move-list reader (clang's libFuzzer).
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DTARNVALE_FUZZ=ON \
  -DTARNVALE_UI=OFF -DTARNVALE_BENCH=OFF -DBUILD_TESTING=OFF
cmake --build build-fuzz -j "$jobs"
tools/fuzz.sh build-fuzz "${FUZZ_SECONDS:-60}"

# The Windows program: cross-built with MinGW-w64 against a Qt for Windows
# that tools/windows.sh builds once and caches, then its tests, the monkey,
# the real window and the installer under Wine.
tools/windows.sh test
