#!/usr/bin/env bash
# The same source gives the same package: the build's own package (made by
# packaging.deb) against one built again from a copy of the source in a
# folder of another name, at another time, with the same configuration and
# the build folder where this build's is beside its source (the code that
# moc makes includes the sources by the way from one to the other).
#   reproducible.sh SOURCE_DIR BUILD_DIR PACKAGE_DIR [CMAKE_ARGUMENT...]
set -euo pipefail
source_dir=${1:?source dir}
build_dir=${2:?build dir}
package_dir=${3:?folder of the package}
shift 3
debs=("$package_dir"/tarnvale_*.deb)
[ -f "${debs[0]}" ] || { echo "no package in $package_dir"; exit 1; }
first=${debs[0]}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnvale-again-XXXXXX")
trap 'rm -rf "$work"' EXIT

# The source as a clone has it: what git tracks (and what it would add),
# without the build folders.
way=$(realpath -m --relative-to="$source_dir" "$build_dir")
ups=$(grep -o '\.\./' <<< "$way/" | wc -l || true)
copy=$work/$(printf 'up/%.0s' $(seq "$ups"))a-clone-somewhere-else
build=$copy/$way
mkdir -p "$copy"
if git -C "$source_dir" rev-parse --git-dir > /dev/null 2>&1; then
  git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    (cd "$source_dir" && xargs -0 tar -c --no-recursion 2> /dev/null) | tar -x -C "$copy"
else
  tar -c -C "$source_dir" --exclude='./build*' . | tar -x -C "$copy"
fi
cores=$(nproc)
cmake -S "$copy" -B "$build" -G Ninja -DBUILD_TESTING=OFF "$@" > "$work/configure.log" ||
  { cat "$work/configure.log"; exit 1; }
cmake --build "$build" -j "$((cores < 4 ? cores : 4))" > "$work/build.log" ||
  { tail -n 30 "$work/build.log"; exit 1; }
(cd "$build" && cpack -G DEB -B "$work/deb" > "$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
second=$(echo "$work"/deb/tarnvale_*.deb)

# Every file carries the one time, not the hour it was packed at.
epoch=$(sed -n 's/^set(CPACK_TARNVALE_SOURCE_DATE_EPOCH "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$epoch" ] || { echo "the package is given no SOURCE_DATE_EPOCH"; exit 1; }
export TZ=UTC
stamps=$(dpkg-deb --fsys-tarfile "$second" | tar -tv --full-time | awk '{print $4 " " $5}' | sort -u)
want=$(date -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
if [ "$stamps" != "$want" ]; then
  echo "the package's files carry other times than $want: $stamps"
  exit 1
fi

if cmp -s "$first" "$second"; then
  echo "the same $(stat -c %s "$first") bytes twice: $(basename "$first")"
  exit 0
fi
echo "two builds of one source give different packages:"
mkdir "$work/one" "$work/two"
dpkg-deb -R "$first" "$work/one"
dpkg-deb -R "$second" "$work/two"
diff -r "$work/one" "$work/two" | grep -v '^Binary files' || true
(cd "$work/one" && find . -type f) | while read -r file; do
  if ! cmp -s "$work/one/$file" "$work/two/$file"; then
    echo "$file: $(cmp -l "$work/one/$file" "$work/two/$file" 2> /dev/null | wc -l) bytes differ"
  fi
done
exit 1
