#!/usr/bin/env python3
"""Writes the licenses folder of the Windows program: the full text of
every licence of what the zip and the installer ship (Qt's qtbase, the
parts bundled in it, the MinGW runtime, the libraries linked into the
program) and where Qt's source comes from.

    licenses.py OUTDIR QT_SOURCE_VERSION QT_CHANGES

The texts come from the copyright files Debian ships for the same sources
(DEP-5 for qtbase and mingw-w64), so they follow the packages the build
uses. QT_CHANGES names the changes made to Qt's source before it was built.
"""
import pathlib
import re
import sys

QT_COPYRIGHT = "/usr/share/doc/libqt6core6/copyright"
MINGW_COPYRIGHT = "/usr/share/doc/mingw-w64-x86-64-dev/copyright"
GCC_COPYRIGHT = "/usr/share/doc/gcc-mingw-w64-base/copyright"
NATPMP_COPYRIGHT = "/usr/share/doc/libnatpmp-dev/copyright"
MINIUPNPC_COPYRIGHT = "/usr/share/doc/libminiupnpc-dev/copyright"
GIFLIB_COPYRIGHT = "/usr/share/doc/libgif-dev/copyright"
COMMON = "/usr/share/common-licenses/"

# The parts of qtbase's src/3rdparty that the Windows libraries and plugins
# are built with (not the X11, Android, WebAssembly, JPEG, Markdown or
# testlib ones), by the file they are told in.
QT_PARTS = {
    "PCRE2": ["src/3rdparty/pcre2/"],
    "zlib": ["src/3rdparty/zlib/"],
    "FreeType": ["src/3rdparty/freetype/"],
    "HarfBuzz": ["src/3rdparty/harfbuzz-ng/"],
    "libpng": ["src/3rdparty/libpng/"],
    "Qt-other-parts": [
        "src/3rdparty/double-conversion/", "src/3rdparty/easing/", "src/3rdparty/md4/",
        "src/3rdparty/md5/", "src/3rdparty/sha1/", "src/3rdparty/sha3/",
        "src/3rdparty/rfc6234/", "src/3rdparty/tinycbor/", "src/3rdparty/icc/",
    ],
}


def paragraphs(path):
    text = pathlib.Path(path).read_text(encoding="utf-8")
    return [p for p in re.split(r"\n[ \t]*\n", text) if p.strip()]


def fields(paragraph):
    """The fields of a DEP-5 paragraph: name to its text, continuation lines
    kept as they are."""
    result, name = {}, None
    for line in paragraph.splitlines():
        if line[:1] in (" ", "\t") and name:
            result[name] += "\n" + line
        elif ":" in line:
            name, value = line.split(":", 1)
            result[name] = value.strip()
    return result


class Dep5:
    def __init__(self, path):
        self.stanzas, self.texts = [], {}
        for paragraph in paragraphs(path):
            f = fields(paragraph)
            if "Files" in f:
                self.stanzas.append((f["Files"].split(), paragraph))
            elif "License" in f and "\n" in f["License"]:
                name = f["License"].split("\n", 1)[0].strip()
                self.texts[name] = paragraph

    def notice(self, prefixes, leave_out=()):
        chosen, names = [], []
        for patterns, paragraph in self.stanzas:
            if not any(p.startswith(x) for p in patterns for x in prefixes):
                continue
            if any(p.startswith(x) for p in patterns for x in leave_out):
                continue
            chosen.append(paragraph)
            license_line = fields(paragraph)["License"].split("\n", 1)[0]
            for name in re.split(r"\s+(?:or|and)\s+|,\s*", license_line):
                name = name.strip()
                if name and name not in names:
                    names.append(name)
        if not chosen:
            sys.exit(f"licenses.py: nothing told of {prefixes}")
        texts = [self.texts[n] for n in names if n in self.texts]
        return "\n\n".join(chosen + texts) + "\n"


def main():
    out, qt_version, qt_changes = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3]
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("*.txt"):
        old.unlink()

    def write(name, text):
        (out / name).write_text(text.replace("\r\n", "\n").replace("\n", "\r\n"), encoding="utf-8")

    write("LGPL-3.0.txt", pathlib.Path(COMMON + "LGPL-3").read_text(encoding="utf-8"))
    write("GPL-3.0.txt", pathlib.Path(COMMON + "GPL-3").read_text(encoding="utf-8"))
    qt = Dep5(QT_COPYRIGHT)
    for name, prefixes in QT_PARTS.items():
        write(name + ".txt", qt.notice(prefixes))
    mingw = Dep5(MINGW_COPYRIGHT)
    write("MinGW-winpthreads.txt",
          mingw.notice(["mingw-w64-libraries/winpthreads/"],
                       ["mingw-w64-libraries/winpthreads/tests_pthread/"]))
    write("GCC-runtime.txt", pathlib.Path(GCC_COPYRIGHT).read_text(encoding="utf-8"))
    # The router's libraries, linked into tarnvale.exe.
    write("libnatpmp.txt", pathlib.Path(NATPMP_COPYRIGHT).read_text(encoding="utf-8"))
    write("miniupnpc.txt", pathlib.Path(MINIUPNPC_COPYRIGHT).read_text(encoding="utf-8"))
    # giflib, which writes the animated game, linked into tarnvale.exe.
    write("giflib.txt", pathlib.Path(GIFLIB_COPYRIGHT).read_text(encoding="utf-8"))

    listing = "\n".join(f"  {p.name}" for p in sorted(out.glob("*.txt")))
    write("README.txt", f"""Tarnvale for Windows: the licences of what it ships
=====================================================

Tarnvale itself is under the MIT licence (LICENSE.txt beside tarnvale.exe).
It ships with other free software, each under its own licence, whose full
texts are in this folder:

- Qt 6 (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, Qt6Network.dll and the
  plugins in the plugins folder), Copyright (C) The Qt Company Ltd. and
  other contributors, used under the GNU Lesser General Public License
  version 3 (LGPL-3.0.txt), which adds to the GNU General Public License
  version 3 (GPL-3.0.txt). You may replace these libraries with your own
  build of Qt 6.4 of the same configuration.
- Parts that Qt is built with: PCRE2 (PCRE2.txt), zlib (zlib.txt),
  FreeType (FreeType.txt), HarfBuzz (HarfBuzz.txt), libpng (libpng.txt)
  and smaller ones (Qt-other-parts.txt).
  Portions of this software are copyright (C) The FreeType Project
  (www.freetype.org). All rights reserved.
- The MinGW-w64 runtime: libwinpthread-1.dll (MinGW-winpthreads.txt);
  libstdc++-6.dll and libgcc_s_seh-1.dll, under the GNU General Public
  License version 3 with the GCC Runtime Library Exception
  (GCC-runtime.txt, GPL-3.0.txt).
- libnatpmp and miniupnpc, which open the home router's port for a
  network game, linked into tarnvale.exe, under their BSD licences
  (libnatpmp.txt, miniupnpc.txt), built from Debian's source packages
  libnatpmp and miniupnpc.
- giflib, which writes the whole game as an animated GIF, linked into
  tarnvale.exe, under the MIT licence (giflib.txt; one file of it,
  openbsd-reallocarray.c, under the ISC licence, told there too), built
  from Debian's source package giflib.

Qt's source
-----------

The Qt libraries were built from Debian's source package qt6-base,
version {qt_version}, with these changes: {qt_changes}. That source is
at https://snapshot.debian.org/package/qt6-base/{qt_version}/ and comes
with `apt-get source qt6-base={qt_version}` on Debian. The script that
configures and builds it, with every option, is tools/windows.sh of
Tarnvale's source. Upstream Qt's own source is at https://download.qt.io/.
The MinGW-w64 runtime's source is Debian's packages mingw-w64 and
gcc-mingw-w64.

The files here:
{listing}
""")


main()
