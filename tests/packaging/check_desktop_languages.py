#!/usr/bin/env python3
"""Fails when a text of the desktop metadata lacks a language the window
speaks: a software centre would show it in English under a translated
summary.
Usage: check_desktop_languages.py METAINFO DESKTOP_ENTRY LANGUAGE..."""
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def metainfo_gaps(path, languages):
    root = ET.parse(path).getroot()
    gaps = []
    # Each English text is followed by its translations, among its siblings.
    for parent in root.iter():
        children = list(parent)
        for i, child in enumerate(children):
            if child.tag not in ("summary", "p", "li", "caption") or LANG in child.attrib:
                continue
            found = set()
            for sibling in children[i + 1:]:
                if sibling.tag != child.tag or LANG not in sibling.attrib:
                    break
                found.add(sibling.get(LANG))
            gaps += [f"<{child.tag}> {child.text.split()[:4]} has no {lang}"
                     for lang in languages if lang not in found]
    return gaps


def desktop_gaps(path, languages):
    keys = {}
    for line in open(path, encoding="utf-8"):
        if "=" in line:
            keys[line.split("=", 1)[0]] = True
    return [f"{key} has no [{lang}]" for key in ("GenericName", "Comment", "Keywords")
            for lang in languages if f"{key}[{lang}]" not in keys]


if __name__ == "__main__":
    metainfo, desktop, *languages = sys.argv[1:]
    gaps = metainfo_gaps(metainfo, languages) + desktop_gaps(desktop, languages)
    print("\n".join(gaps))
    sys.exit(1 if gaps else 0)
