#!/usr/bin/env bash
# Fails when a translation file holds an entry left unfinished or no longer
# in the sources, or lacks one for a text the sources have: lupdate runs on
# copies, which then must still be complete.
# Usage: check_ts.sh LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail
lupdate=$1 sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none "$sources/src" -ts "$copy"
  if grep -qE 'type="(unfinished|vanished|obsolete)"' "$copy"; then
    echo "$(basename "$ts"): entries unfinished, or gone from the sources:"
    awk '/<source>/ { source = $0 } /type="(unfinished|vanished|obsolete)"/ { print source; print }' \
      "$copy"
    status=1
  fi
  # Every count has the language's number of plural forms, all filled.
  if grep -n '<numerusform></numerusform>' "$copy"; then
    echo "$(basename "$ts"): an empty plural form"
    status=1
  fi
done
exit $status
