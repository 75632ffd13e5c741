# shellcheck shell=bash
# The running of tools/test.sh's stages: each says when it starts, tells the
# step it is at while it runs, and on failure shows the first error of its
# log. Sourced by tools/test.sh and by its test, which may set logs (the
# folder of the logs, build-logs unless set); stage_counted adds to passed
# and failed.

# How often a running stage tells where it is.
progress_seconds=${TEST_PROGRESS_SECONDS:-30}
# Lines that start a failure's story: the compiler's and CMake's errors,
# ninja's failed step, ctest's failed test, a sanitizer's report, a
# finding of the fuzzers or the monkeys.
error_pattern='error:|Error:|CMake Error|^FAILED:|\*\*\*(Failed|Exception|Timeout)|==ERROR:|runtime error:|FINDINGS|FAILED$|Assertion .* failed|Segmentation fault|Aborted'
logs=${logs:-build-logs}
passed=${passed:-0}
failed=${failed:-0}

# step_of LOG: the step a log is at, as its newest line of ninja's or
# ctest's progress says, or else its newest line.
step_of() {
  local line
  line=$(tail -n 200 "$1" 2> /dev/null | tr -d '\r' |
    grep -E '^\[[0-9]+/[0-9]+\] |^ *[0-9]+/[0-9]+ Test +#' | tail -n 1 || true)
  [ -n "$line" ] || line=$(tail -n 20 "$1" 2> /dev/null | tr -d '\r' | grep -v '^ *$' | tail -n 1 || true)
  # ctest pads a test's name with dots up to its result.
  line=$(sed 's/^ *//; s/ *\.\{3,\} */ ... /' <<< "$line")
  [ ${#line} -le 110 ] || line="${line:0:107}..."
  echo "${line:-(nothing written yet)}"
}

# ticker NAME LOG: a line of progress every progress_seconds while the
# shell that started it lives. It waits in a read that no line ever ends
# rather than in a sleep, so that killing it leaves no process behind; and
# it is killed with SIGKILL, since a subshell that a catchable signal meets
# before it has dropped its parent's traps runs the parent's EXIT trap.
ticker() {
  local name=$1 log=$2 start=$SECONDS parent=$$ idle
  exec {idle}<> <(:)
  while ! read -r -t "$progress_seconds" -u "$idle" _; do
    kill -0 "$parent" 2> /dev/null || exit 0
    echo "$name: $((SECONDS - start)) s, at: $(step_of "$log")"
  done
}

# first_error LOG: the first error in a log and what follows it, or the
# log's end when no line looks like one.
first_error() {
  local log=$1 at last list
  at=$(grep -n -m 1 -E "$error_pattern" "$log" | cut -d: -f1 || true)
  if [ -n "$at" ]; then
    last=$((at + 25))
    echo "--- the first error, line $at of $log:"
    sed -n "$((at > 3 ? at - 3 : 1)),${last}p" "$log"
  else
    last=$(wc -l < "$log")
    echo "--- the end of $log:"
    tail -n 25 "$log"
  fi
  # ctest's list of what failed, near the end of its log, unless shown.
  list=$(grep -n -m 1 '^The following tests FAILED:' "$log" | cut -d: -f1 || true)
  if [ -n "$list" ] && [ "$list" -gt "$last" ]; then
    sed -n "${list},\$p" "$log"
  fi
}

# stage NAME COMMAND...: runs it into logs/NAME.log, telling its start,
# its progress and its end; took is set to its seconds.
stage() {
  local name=$1
  shift
  local log=$logs/$name.log start=$SECONDS status=0 tick
  echo "$name: started (log: $log)"
  : > "$log"
  ticker "$name" "$log" &
  tick=$!
  "$@" > "$log" 2>&1 || status=$?
  kill -KILL "$tick" 2> /dev/null || true
  wait "$tick" 2> /dev/null || true
  took=$((SECONDS - start))
  if [ "$status" -eq 0 ]; then
    echo "$name: ok in $took s"
    return 0
  fi
  first_error "$log"
  echo "$name: FAILED in $took s (log: $log)"
  return 1
}

# stage_counted NAME COMMAND...: a stage whose tests are counted one by one,
# from ctest's summaries in its log and its parts' lines ("part: WHAT
# passed" or "part: WHAT FAILED"); a failure outside them counts as one,
# and so does a stage without parts. It has counted its failures itself, so
# it returns 0.
stage_counted() {
  local name=$1 status=0
  stage "$@" || status=1
  local log=$logs/$name.log total=0 fails=0 t f line
  while read -r line; do
    t=$(sed -n 's/.* failed out of \([0-9]*\)$/\1/p' <<< "$line")
    f=$(sed -n 's/.*, \([0-9]*\) tests\{0,1\} failed out of .*/\1/p' <<< "$line")
    total=$((total + t))
    fails=$((fails + f))
  done < <(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+$' "$log" || true)
  total=$((total + $(grep -cE '^part: .* (passed|FAILED)$' "$log" || true)))
  fails=$((fails + $(grep -cE '^part: .* FAILED$' "$log" || true)))
  if [ "$status" -ne 0 ] && [ "$fails" -eq 0 ]; then
    total=$((total + 1))
    fails=1
  elif [ "$total" -eq 0 ]; then
    total=1
  fi
  passed=$((passed + total - fails))
  failed=$((failed + fails))
  echo "$name: $((total - fails)) of $total passed"
}
