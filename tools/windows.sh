#!/usr/bin/env bash
# The Windows build, cross-compiled on Debian with MinGW-w64 and tested under
# Wine.
#
#   tools/windows.sh            Qt (cached), the program, the zip and the installer
#   tools/windows.sh setup      only the packages (and the source entry) it needs
#   tools/windows.sh qt         only Qt for Windows; prints its prefix
#   tools/windows.sh test       all that, then the tests under Wine in Xvfb
#   tools/windows.sh bench [--runs N]   start-up under Wine against a bare Qt
#                               window (needs the Linux build in build/)
#
# Everything lands in build-win/; the packages are
# build-win/tarnvale-VERSION-win64.zip and tarnvale-VERSION-win64-setup.exe.
#
# Qt's qtbase 6.4.2 is built from Debian's own source package into
# ${XDG_CACHE_HOME:-~/.cache}/tarnvale/qt-win-KEY, the key covering the source
# version, the configure line and the toolchain, so that it is built again
# only when one of them changes. GoogleTest, the router's libraries and giflib
# are built beside it, each keyed by its source version and the compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${JOBS:-$(nproc)}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tarnvale
mingw=x86_64-w64-mingw32
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

setup() {
  # Debian's source packages, from the same mirror and suites as its binaries.
  local src=/etc/apt/sources.list.d/debian-src.sources
  if [ ! -e "$src" ]; then
    sed -n '/^Types:/,/^$/{s/^Types: deb$/Types: deb-src/;p;/^$/q}' \
      /etc/apt/sources.list.d/debian.sources | "${sudo[@]}" tee "$src" >/dev/null
    "${sudo[@]}" apt-get update -qq
  fi
  tools/setup.sh test g++-mingw-w64-x86-64-posix wine64 wine nsis googletest zip unzip xclip
}

# Qt as small as the game, its tests and the network game need: Core, Gui,
# Widgets, Network, Test, the windows platform plugin and style, and FreeType
# for the offscreen platform the tests use. Debian's +dfsg source lacks
# 3rdparty/wintab, so no tablet events and no Direct2D (which Qt 6.4's
# windows plugin links without only when DirectWrite 3 is off too). OpenGL
# stays: that plugin does not build without it. The network game speaks
# plain TCP: without TLS, proxies and SSPI, Network loads none of
# Schannel's, WinHTTP's and the security packages' libraries at start.
qt_options=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_fontconfig=OFF
  -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_ssl=OFF -DFEATURE_schannel=OFF -DFEATURE_networkproxy=OFF -DFEATURE_sspi=OFF
  -DFEATURE_openssl=OFF -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF -DFEATURE_icu=OFF
  -DFEATURE_glib=OFF -DFEATURE_sql_sqlite=OFF
  # Widgets, dialogs and formats that neither the game nor its tests show,
  # some 13 % of the build.
  -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF -DFEATURE_mdiarea=OFF
  -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_dial=OFF
  -DFEATURE_lcdnumber=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_fontcombobox=OFF -DFEATURE_wizard=OFF -DFEATURE_splashscreen=OFF
  -DFEATURE_syntaxhighlighter=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_columnview=OFF
  -DFEATURE_undoview=OFF -DFEATURE_undogroup=OFF -DFEATURE_undostack=OFF
  -DFEATURE_undocommand=OFF -DFEATURE_toolbox=OFF -DFEATURE_scroller=OFF
  -DFEATURE_systemtrayicon=OFF -DFEATURE_style_stylesheet=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_pdf=OFF
  -DFEATURE_movie=OFF -DFEATURE_sessionmanager=OFF -DFEATURE_tuiotouch=OFF -DFEATURE_ico=OFF
  -DFEATURE_networklistmanager=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF)
# What configure cannot leave out, left out of the source: the OpenGL
# widgets module, the minimal platform and the certificate-only TLS backend.
# (As the licences folder tells them.)
qt_changes="the subfolders src/openglwidgets, src/plugins/platforms/minimal and \
src/plugins/tls/certonly left out of the build"
qt_patches=('s/^\( *\)add_subdirectory(openglwidgets)$/\1# left out/' src/CMakeLists.txt
  's/^\( *\)add_subdirectory(minimal)$/\1# left out/' src/plugins/platforms/CMakeLists.txt
  's/^add_subdirectory(certonly)$/# left out/' src/plugins/tls/CMakeLists.txt)

# Sets qt_version, key and qt (the prefix).
qt_key() {
  local version toolchain
  version=$(apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | sort -V | tail -1)
  [ -n "$version" ] || { echo "no source package qt6-base" >&2; exit 1; }
  toolchain=$(${mingw}-g++-posix --version | head -1; sha256sum < cmake/mingw-w64.cmake)
  key=$(printf '%s\n' "$version" "${qt_options[*]}" "${qt_patches[*]}" "$toolchain" |
    sha256sum | cut -c1-12)
  qt_version=$version
  qt=$cache/qt-win-$key
}

build_qt() {
  local prefix work
  qt_key
  prefix=$qt
  if [ -e "$prefix/.complete" ]; then echo "$prefix"; return; fi
  work=$cache/qt-win-build-$key
  rm -rf "$prefix"
  mkdir -p "$work" "$prefix"
  echo "Building Qt for Windows ($qt_version) into $prefix" >&2
  # An interrupted build goes on where it stopped.
  if ! [ -e "$work/source.done" ]; then
    rm -rf "$work"/qt6-base*
    (cd "$work" && apt-get source -qq --only-source "qt6-base=$qt_version" >&2)
    local i
    for ((i = 0; i < ${#qt_patches[@]}; i += 2)); do
      (cd "$work"/qt6-base-*/ && sed -i "${qt_patches[i]}" "${qt_patches[i + 1]}" &&
        grep -q "# left out" "${qt_patches[i + 1]}") ||
        { echo "Qt's source has changed: ${qt_patches[i + 1]}" >&2; exit 1; }
    done
    touch "$work/source.done"
  fi
  # Qt's installed toolchain file names the one it was configured with: keep
  # a copy beside it, so that it does not depend on where this checkout is.
  cp cmake/mingw-w64.cmake "$prefix/mingw-w64.cmake"
  cmake -S "$work"/qt6-base-*/ -B "$work/build" "${qt_options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" >&2
  cmake --build "$work/build" -j "$jobs" >&2
  cmake --install "$work/build" >&2
  # Qt's own translations, which its base source does not build; Debian's
  # are the same files on every system.
  mkdir -p "$prefix/translations"
  cp /usr/share/qt6/translations/qtbase_*.qm "$prefix/translations/"
  rm -rf "$work"
  touch "$prefix/.complete"
  echo "$prefix"
}

# GoogleTest for Windows, from Debian's source of it, beside Qt in the cache.
build_gtest() {
  local version work
  version=$(dpkg-query -W -f='${Version}' googletest)
  gtest=$cache/gtest-win-$(printf '%s\n' "$version" "$(${mingw}-g++-posix --version | head -1)" |
    sha256sum | cut -c1-12)
  [ -e "$gtest/.complete" ] && return
  work=$(mktemp -d)
  cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$gtest" >&2
  cmake --build "$work" -j "$jobs" >&2
  cmake --install "$work" >&2
  rm -rf "$work"
  touch "$gtest/.complete"
}

# libnatpmp and miniupnpc for Windows, from Debian's sources of them, as
# static libraries beside Qt in the cache.
build_router_libs() {
  local versions work
  versions=$(for p in libnatpmp miniupnpc; do
    apt-cache showsrc "$p" | sed -n 's/^Version: //p' | sort -V | tail -1
  done)
  routerlibs=$cache/router-win-$(printf '%s\n' "$versions" "$(${mingw}-gcc-posix --version | head -1)" |
    sha256sum | cut -c1-12)
  [ -e "$routerlibs/.complete" ] && return
  work=$(mktemp -d)
  rm -rf "$routerlibs"
  mkdir -p "$routerlibs/include" "$routerlibs/lib"
  (cd "$work" && apt-get source -qq libnatpmp miniupnpc 2> /dev/null)
  (cd "$work"/libnatpmp-*/ &&
    for f in getgateway natpmp; do
      ${mingw}-gcc-posix -c -O2 -DWIN32 -DSTATICLIB -DENABLE_STRNATPMPERR -w "$f.c" -o "$f.o"
    done &&
    ${mingw}-gcc-posix -c -O2 -DWIN32 -w wingettimeofday.c -o wingettimeofday.o &&
    ${mingw}-ar cr "$routerlibs/lib/libnatpmp.a" getgateway.o natpmp.o wingettimeofday.o &&
    cp natpmp.h declspec.h "$routerlibs/include/")
  cmake -S "$work"/miniupnpc-*/ -B "$work/miniupnpc-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$routerlibs" \
    -DUPNPC_BUILD_SHARED=OFF -DUPNPC_BUILD_STATIC=ON -DUPNPC_BUILD_TESTS=OFF \
    -DUPNPC_BUILD_SAMPLE=OFF > /dev/null
  cmake --build "$work/miniupnpc-build" > /dev/null
  cmake --install "$work/miniupnpc-build" > /dev/null
  rm -rf "$work"
  touch "$routerlibs/.complete"
}

# giflib for Windows, from Debian's source of it, as a static library beside
# Qt in the cache: the library's sources as its Makefile lists them (not its
# programs).
build_giflib() {
  local version work
  version=$(apt-cache showsrc giflib | sed -n 's/^Version: //p' | sort -V | tail -1)
  giflib=$cache/giflib-win-$(printf '%s\n' "$version" "$(${mingw}-gcc-posix --version | head -1)" |
    sha256sum | cut -c1-12)
  [ -e "$giflib/.complete" ] && return
  work=$(mktemp -d)
  rm -rf "$giflib"
  mkdir -p "$giflib/include" "$giflib/lib"
  (cd "$work" && apt-get source -qq "giflib=$version" > /dev/null 2>&1)
  (cd "$work"/giflib-*/ &&
    for f in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
      ${mingw}-gcc-posix -c -O2 -std=gnu99 -w "$f.c" -o "$f.o"
    done &&
    ${mingw}-ar cr "$giflib/lib/libgif.a" ./*.o &&
    cp gif_lib.h "$giflib/include/")
  rm -rf "$work"
  touch "$giflib/.complete"
}

# The program, its tests and the packages, in build-win/.
build_program() {
  build_qt > /dev/null
  build_gtest
  build_router_libs
  build_giflib
  # A build made against another Qt starts afresh: CMake keeps the Qt it found.
  local fresh=()
  grep -qF "Qt6_DIR:PATH=$qt/" build-win/CMakeCache.txt 2> /dev/null || fresh=(--fresh)
  # -O2 as Qt itself is built, not CMake's -O3: a quicker build, and one
  # level for the program and its tests alike. The benchmarks only for bench.
  cmake "${fresh[@]}" -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DTARNVALE_BENCH="${bench:-OFF}" \
    -DTARNVALE_QT_SOURCE_VERSION="$qt_version" -DTARNVALE_QT_CHANGES="$qt_changes" \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DCMAKE_FIND_ROOT_PATH="$gtest;$routerlibs;$giflib"
  # The puzzles are found at build time by a program of the build, run
  # under Wine: in the cached prefix, with the runtime's DLLs at hand.
  wine_env
  cmake --build build-win -j "$jobs"
}

# The folder the packages are made of, the portable zip and the installer.
package() {
  local version stage name
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-win/CMakeCache.txt)
  name=tarnvale-$version
  stage=build-win/stage/$name
  rm -rf build-win/stage build-win/tarnvale-*-win64*
  cmake --install build-win --prefix "$stage" > /dev/null
  find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec "${mingw}-strip" --strip-unneeded {} +
  (cd build-win/stage && zip -qr9X "../$name-win64.zip" "$name")
  # The installer's file lists, the uninstaller's deepest first.
  local files=build-win/stage/files
  (cd "$stage" && find . -type d | sort | while read -r dir; do
    printf 'SetOutPath "$INSTDIR%s"\n' "$(tr / '\\' <<< "${dir#.}")"
    find "$dir" -maxdepth 1 -type f | sort | while read -r file; do
      printf 'File "%s"\n' "$root/$stage/${file#./}"
    done
  done) > "$files.install.nsh"
  (cd "$stage" && {
    find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
  }) > "$files.uninstall.nsh"
  # The licence page: the game's licence, then what the licences folder holds.
  local page=build-win/stage/licence_page.txt
  { sed 's/$/\r/' LICENSE; printf '\r\n'; cat "$stage/licenses/README.txt"; } > "$page"
  makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" \
    -DOUTFILE="$root/build-win/$name-win64-setup.exe" -DICON="$root/build-win/icons/tarnvale.ico" \
    -DFILES="$root/$files" -DLICENCE_PAGE="$root/$page" data/windows/tarnvale.nsi
  ls -l build-win/"$name"-win64*
}

# Wine's prefix, kept beside Qt in the cache; Windows' faces are there as
# their metric-compatible stand-ins, as on Linux.
wine_env() {
  export WINEPREFIX=$cache/wine WINEARCH=win64 WINEDEBUG=-all
  # No Mono, no Gecko, and no menu entries made on this machine's desktop.
  export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
  if [ ! -e "$WINEPREFIX/.tarnvale" ]; then
    wine wineboot --init 2> /dev/null
    for face in Arial "Microsoft Sans Serif"; do
      wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "Liberation Sans" /f \
        > /dev/null 2>&1
    done
    wineserver -w
    touch "$WINEPREFIX/.tarnvale"
  fi
  # The DLLs of Qt and of the MinGW runtime for the programs of build-win/.
  local runtime
  runtime=$(dirname "$(${mingw}-g++-posix -print-file-name=libstdc++-6.dll)")
  export WINEPATH="Z:$qt/bin;Z:$runtime;Z:/usr/$mingw/lib"
  # The offscreen platform's faces, in the folder where Qt looks for them
  # (Wine passes no QT_ variable, QT_QPA_FONTDIR among them, from Linux).
  mkdir -p "$qt/lib/fonts"
  ln -sf /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf \
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc "$qt/lib/fonts/"
}

# part NAME COMMAND...: one of the tests under Wine, which tools/test.sh
# counts as a test of its own; the others run whatever it gives.
part() {
  local name=$1
  shift
  if "$@"; then
    echo "part: $name passed"
  else
    echo "part: $name FAILED"
    return 1
  fi
}

# The tests under Wine; run inside a virtual X server. Each runs whatever
# the one before gave, and the status is that of them all.
wine_tests() {
  wine_env
  local status=0
  # The UI tests that cannot pass under Wine for a reason of Wine's own.
  local skips
  skips=$(sed -n 's/^\([A-Za-z][^ ]*\) .*/\1/p' tests/ui/wine_skips.txt | paste -sd:)
  sed -n 's/^\([A-Za-z][^ ]*\) *\(.*\)/skipped under Wine: \1 (\2)/p' tests/ui/wine_skips.txt
  # (An empty GTEST_FILTER would run no test at all.) Its suites are
  # counted from ctest's own summary.
  env ${skips:+GTEST_FILTER=-$skips} ctest --test-dir build-win --output-on-failure -j 2 || status=1

  local seed
  seed=${MONKEY_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
  echo "monkey under Wine, seed $seed, ${MONKEY_SECONDS:-20} s"
  part "monkey under Wine" env MONKEY_SLOWDOWN="${MONKEY_SLOWDOWN:-3}" wine build-win/tests/monkey.exe \
    --seconds "${MONKEY_SECONDS:-20}" --seed "$seed" --log build-win/monkey_events.txt || status=1

  # The real window, from the unpacked zip.
  local unpacked
  unpacked=$(mktemp -d)
  unzip -q build-win/tarnvale-*-win64.zip -d "$unpacked"
  part "the window under Wine" bash tests/e2e/windows_e2e.sh "$unpacked"/tarnvale-*/ || status=1
  rm -rf "$unpacked"

  # What a run stopped half way may have left installed goes first.
  local users=$WINEPREFIX/drive_c/users
  rm -rf "$users"/*/AppData/Local/Programs/Tarnvale \
    "$users"/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Tarnvale.lnk
  local stale
  for stale in 'Microsoft\Windows\CurrentVersion\Uninstall\Tarnvale' 'Classes\Tarnvale.pgn' \
    'Classes\.pgn'; do
    wine reg delete "HKCU\\Software\\$stale" /f > /dev/null 2>&1 || true
  done
  wine reg delete 'HKLM\Software\Classes\.pgn' /f > /dev/null 2>&1 || true
  part "the installer under Wine" bash tests/packaging/windows_installer.sh \
    build-win/tarnvale-*-win64-setup.exe || status=1
  return $status
}

# Start-up under Wine: the program's launcher against a bare Qt main window
# of the same size, both cross-built alike, started in turn by the Linux
# harness (build/bench/window/startup_bench), which times both on its side.
wine_bench() {
  wine_env
  local wrap=build-win/bench/wine launcher
  mkdir -p "$wrap"
  for launcher in tarnvale_launch bare_launch; do
    printf '#!/bin/sh\nexec wine %q "$@"\n' "$root/build-win/bench/$launcher.exe" > "$wrap/$launcher"
    chmod +x "$wrap/$launcher"
  done
  build/bench/window/startup_bench --program "$wrap/tarnvale_launch" --bare "$wrap/bare_launch" \
    --time-target 1.10 --idle 0 "$@"
}

case "${1:-all}" in
  setup) setup ;;
  qt) setup; build_qt ;;
  build) setup; build_program ;;
  all) setup; build_program; package ;;
  test)
    # Where the time goes, for a slow machine's run.
    setup
    build_qt > /dev/null
    echo "Qt for Windows ready after $SECONDS s"
    build_program
    package
    echo "built and packaged after $SECONDS s"
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" --under-xvfb
    echo "tested under Wine after $SECONDS s"
    ;;
  --under-xvfb) build_qt > /dev/null; wine_tests ;;
  bench)
    shift
    setup
    bench=ON build_program
    cmake -S . -B build -G Ninja -DTARNVALE_BENCH=ON > /dev/null
    cmake --build build --target startup_bench
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" --bench-under-xvfb "$@"
    ;;
  --bench-under-xvfb) shift; build_qt > /dev/null; wine_bench "$@" ;;
  *) echo "usage: $0 [qt|build|test|bench]" >&2; exit 2 ;;
esac
