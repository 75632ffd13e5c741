#!/usr/bin/env bash
# The stages of tools/test.sh with stand-in commands: the line each starts
# with, the progress a long one tells, the first error a failed one shows,
# and how their tests are counted.
#   test_lib_test.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?source dir}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export logs=$work/logs TEST_PROGRESS_SECONDS=0.2
mkdir "$logs"
# shellcheck source=tools/test_lib.sh
source "$source_dir/tools/test_lib.sh"
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
expect_line() { # WHAT FILE REGEX
  grep -qE "$3" "$2" && echo "ok: $1" || { fail "$1: no line like '$3' in:"; cat "$2"; }
}
expect_no_line() { # WHAT FILE REGEX
  ! grep -qE "$3" "$2" && echo "ok: $1" || { fail "$1: a line like '$3' in:"; cat "$2"; }
}

# The step a log is at: ninja's and ctest's newest progress, else its last line.
for row in "[12/80] Building CXX object a.o|[12/80] Building CXX object a.o|warning: x" \
  "7/99 Test   #7: Suite.Case ... Passed    0.01 sec|  7/99 Test   #7: Suite.Case ......   Passed    0.01 sec|      Start  9: Suite.Other" \
  "plain words|plain words|" "(nothing written yet)||"; do
  IFS='|' read -r expected first second <<< "$row"
  printf '%s\n%s\n' "$first" "$second" > "$work/step.log"
  [ -n "$first$second" ] || : > "$work/step.log"
  got=$(step_of "$work/step.log")
  [ "$got" = "$expected" ] && echo "ok: step '$got'" || fail "step '$got', expected '$expected'"
done

# A long stage tells where it is while it runs, and says that it started.
long() { for i in 1 2 3; do echo "[$i/3] Building step $i"; sleep 0.3; done; }
stage long long > "$work/long.out"
expect_line "a stage says it starts" "$work/long.out" '^long: started \(log: .*long.log\)$'
expect_line "a long stage tells its step" "$work/long.out" '^long: [0-9]+ s, at: \[[123]/3\] Building step'
expect_line "a stage says it ended" "$work/long.out" '^long: ok in [0-9]+ s$'

# A failed stage shows its first error, not its last lines.
broken() {
  echo "[1/50] Building CXX object good.o"
  echo "FAILED: src/bad.o"
  echo "src/bad.cpp:3:1: error: expected ';'"
  for i in $(seq 3 50); do echo "[$i/50] Building CXX object other$i.o"; done
  echo "ninja: build stopped: subcommand failed."
  return 1
}
stage broken broken > "$work/broken.out" && fail "a failed stage passed"
expect_line "the first error is shown" "$work/broken.out" "error: expected ';'"
expect_no_line "not the log's end" "$work/broken.out" 'other50\.o|build stopped'
expect_line "the failure is told" "$work/broken.out" '^broken: FAILED in [0-9]+ s \(log: '

# A failed ctest run shows its first failed test and its list of failures,
# once each.
failing_tests() {
  echo "  1/40 Test  #1: Suite.Good ...   Passed    0.01 sec"
  echo "  2/40 Test  #2: Suite.Bad ...***Failed    0.02 sec"
  echo "the output of Suite.Bad"
  for i in $(seq 3 40); do echo " $i/40 Test #$i: Suite.Other$i ...   Passed    0.01 sec"; done
  echo "95% tests passed, 2 tests failed out of 40"
  echo "The following tests FAILED:"
  echo "	  2 - Suite.Bad (Failed)"
  return 8
}
stage failing failing_tests > "$work/failing.out" || true
expect_line "the first failed test's output is shown" "$work/failing.out" '^the output of Suite.Bad$'
expect_line "the list of failures is shown" "$work/failing.out" '2 - Suite.Bad \(Failed\)'
[ "$(grep -c '^The following tests FAILED:' "$work/failing.out")" -eq 1 ] && echo "ok: the list once" ||
  fail "the list of failures shown $(grep -c '^The following tests FAILED:' "$work/failing.out") times"
short_failing() { echo "  1/1 Test  #1: Suite.Bad ...***Failed"; echo "The following tests FAILED:"; return 8; }
stage short short_failing > "$work/short.out" || true
[ "$(grep -c '^The following tests FAILED:' "$work/short.out")" -eq 1 ] && echo "ok: a short log's list once" ||
  fail "a short log's list of failures shown $(grep -c '^The following tests FAILED:' "$work/short.out") times"

# The tests are counted from ctest's summaries and the parts' lines; a
# failure outside them, or a stage without parts, counts as one.
counts() { # WHAT PASSED FAILED COMMAND...
  local what=$1 want_passed=$2 want_failed=$3
  shift 3
  passed=0 failed=0
  stage_counted counted "$@" > /dev/null
  [ "$passed $failed" = "$want_passed $want_failed" ] && echo "ok: $what: $passed, $failed" ||
    fail "$what: $passed passed, $failed failed, expected $want_passed, $want_failed"
}
counts "a ctest run" 97 3 sh -c 'echo "97% tests passed, 3 tests failed out of 100"; exit 8'
counts "two ctest runs and parts" 8 2 sh -c 'echo "100% tests passed, 0 tests failed out of 4"
  echo "75% tests passed, 1 tests failed out of 4"; echo "part: monkey in build passed"
  echo "part: e2e FAILED"; exit 1'
counts "parts that passed" 2 0 sh -c 'echo "part: a passed"; echo "part: b passed"'
counts "a failure after parts that passed" 2 1 sh -c 'echo "part: a passed"; echo "part: b passed"; exit 1'
counts "a stage without parts" 1 0 true
counts "a failed stage without parts" 0 1 false
counts "a part's name in other words" 0 1 sh -c 'echo "monkey in build: passed"; exit 1'
[ "$failures" -eq 0 ] || { echo "$failures cases failed"; exit 1; }
echo "all cases passed"
