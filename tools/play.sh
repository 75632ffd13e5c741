#!/usr/bin/env bash
# Builds the game and starts it. Only what building and playing need is
# installed; a build/ that the tests have set up is used as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh play
# The tests' part of the build needs the test tools: left out here, and
# turned on by tools/test.sh when it uses the same folder.
[ -e build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF
cmake --build build --target tarnvale
exec build/src/app/tarnvale "$@"
