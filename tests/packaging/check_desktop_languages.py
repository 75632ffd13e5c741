#!/usr/bin/env python3
"""Fails when a text of the desktop metadata lacks a language the window
speaks: a software centre would show it in English under a translated
summary; or when the description, the desktop entry's comment or the
manual page does not name the network game in each language.
Usage: check_desktop_languages.py [--manual PAGE] METAINFO DESKTOP_ENTRY LANGUAGE..."""
import re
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


# How each language names the network game.
NETWORK = {"": r"network", "de": r"Netzwerk", "es": r"en red", "fr": r"en réseau",
           "ru": r"по сети|[Сс]етев", "zh_CN": r"网络"}


def network_gaps(metainfo, desktop, manual, languages):
    gaps = []
    description = ET.parse(metainfo).getroot().find("description")
    comments = {}
    for line in open(desktop, encoding="utf-8"):
        if m := re.match(r"Comment(?:\[(.*)\])?=(.*)", line):
            comments[m.group(1) or ""] = m.group(2)
    for lang in [""] + languages:
        texts = " ".join(e.text or "" for e in description.iter()
                         if e.get(LANG, "") == lang and e.tag in ("p", "li"))
        if not re.search(NETWORK[lang], texts):
            gaps.append(f"the description in {lang or 'English'} does not tell the network game")
        if not re.search(NETWORK[lang], comments.get(lang, "")):
            gaps.append(f"Comment[{lang}] does not name the network game")
    if manual:
        page = open(manual, encoding="utf-8").read()
        for needed in ("Host a network game", "Join a network game", "LANGUAGE"):
            if needed not in page:
                gaps.append(f"the manual page does not name {needed}")
    return gaps


def desktop_gaps(path, languages):
    keys = {}
    for line in open(path, encoding="utf-8"):
        if "=" in line:
            keys[line.split("=", 1)[0]] = True
    return [f"{key} has no [{lang}]" for key in ("GenericName", "Comment", "Keywords")
            for lang in languages if f"{key}[{lang}]" not in keys]


if __name__ == "__main__":
    arguments = sys.argv[1:]
    manual = None
    if arguments[:1] == ["--manual"]:
        manual, arguments = arguments[1], arguments[2:]
    metainfo, desktop, *languages = arguments
    gaps = (metainfo_gaps(metainfo, languages) + desktop_gaps(desktop, languages) +
            network_gaps(metainfo, desktop, manual, languages))
    print("\n".join(gaps))
    sys.exit(1 if gaps else 0)
