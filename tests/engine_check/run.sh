#!/usr/bin/env bash
# Installs the variant engine's library from the npm registry, pinned by the
# lock file, into the build folder, and checks Tarnvale's records against it.
# Exits 77 (skipped) when the registry, npm or node cannot be had.
# Usage: run.sh RECORD_TOOL WORK_DIR [GAMES]
set -euo pipefail
tool=$1 work=$2 games=${3:-300}
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "SKIPPED: $1; the check against the variant engine did not run."
  exit 77
}
command -v node >/dev/null || skip "node is not installed"
command -v npm >/dev/null || skip "npm is not installed"

mkdir -p "$work"
cp "$here/package.json" "$here/package-lock.json" "$here/check.js" "$work/"
cd "$work"
if ! [ -f node_modules/ffish/package.json ] ||
  ! grep -q '"version": "0.7.10"' node_modules/ffish/package.json; then
  timeout 300 npm ci --no-audit --no-fund --loglevel=error </dev/null >npm.log 2>&1 ||
    { cat npm.log; skip "the npm registry cannot be reached"; }
fi
# The library finds its WebAssembly file by a path that Node's own fetch
# would take for a web address.
node --no-experimental-fetch check.js "$tool" "$games"
