#!/usr/bin/env bash
# Every shell script of the project through shellcheck, warnings and errors.
# Usage: bash shellcheck.sh SOURCE_DIR
set -euo pipefail
cd "$1"
mapfile -t scripts < <(find tools tests .ci -name '*.sh' -o -path .ci/run | sort)
shellcheck --severity=warning --external-sources "${scripts[@]}"
echo "${#scripts[@]} scripts without a warning"
