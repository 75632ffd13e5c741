#!/usr/bin/env bash
# Judges the package as Debian would: lintian's errors, warnings and
# information all fail, but for the tags allowed below, each with its
# reason. Then what lintian does not look at: the stack protector.
#   lintian.sh FOLDER_WITH_THE_PACKAGE
set -euo pipefail
debs=("$1"/tarnvale_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one package in $1: ${debs[*]}"; exit 1; }
deb=${debs[0]}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Tags allowed to stay, as "tag" entries with a comment saying why. None is
# needed now.
allowed=()

command -v lintian > /dev/null || { echo "lintian is missing; tools/setup.sh installs it"; exit 1; }
args=(--display-info --display-experimental --tag-display-limit 0 --fail-on "error,warning,info,experimental")
if [ ${#allowed[@]} -gt 0 ]; then
  args+=(--suppress-tags "$(IFS=,; echo "${allowed[*]}")")
fi
# Lintian's note that it runs as root (as CI does) is no finding. It leaves
# a database file (mldbm-elf-*) in its temporary folder on every run: the
# one given here goes with the rest.
if ! out=$(TMPDIR=$work lintian "${args[@]}" "$deb" 2>&1); then
  echo "lintian rejects $deb:"
  echo "$out"
  exit 1
fi
if grep -E '^[EWIXP]: ' <<< "$out"; then
  echo "lintian reports tags on $deb"
  exit 1
fi

dpkg-deb -x "$deb" "$work/unpacked"
# -fstack-protector-strong leaves its failure handler among the imports.
imports=$(readelf --dyn-syms -W "$work/unpacked/usr/games/tarnvale")
if ! grep -q ' __stack_chk_fail@' <<< "$imports"; then
  echo "the packaged program is built without the stack protector"
  exit 1
fi
echo "lintian: no tags; stack protector present"
