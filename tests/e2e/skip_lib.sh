# shellcheck shell=bash
# skip REASON: ends an end-to-end test as skipped (exit 77), or as failed
# under CI, where a missing tool or a display that cannot start is a fault
# of the set-up and no reason to skip.
skip() {
  if [ -n "${CI:-}" ]; then
    echo "FAIL: $* (CI is set, so this is no reason to skip)" >&2
    exit 1
  fi
  echo "SKIP: $*; tools/setup.sh installs what is missing"
  exit 77
}
