#!/usr/bin/env bash
# Fails on any C++ source that .clang-format would change, and names it.
#   clang_format.sh CLANG_FORMAT SOURCE_DIR
set -euo pipefail
format=$1
cd "$2"
mapfile -t files < <(find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) | sort)
"$format" --dry-run --Werror "${files[@]}"
echo "${#files[@]} files as .clang-format has them"
