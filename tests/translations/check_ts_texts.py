#!/usr/bin/env python3
"""Fails when a translation loses what the program relies on in a source
text: its placeholders, its one mnemonic, its line breaks, the plural forms
its language needs; or when it writes punctuation its language does not use
(an ASCII stop or comma after Chinese, a breakable space before French
punctuation).
Usage: check_ts_texts.py TS_FILE..."""
import re
import sys
import xml.etree.ElementTree as ET

# The number of plural forms Qt gives each language.
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "ru": 3, "zh_CN": 1}

PLACEHOLDER = re.compile(r"%(?:\d+|n)")
CJK = "\u3000-\u30ff\u3400-\u9fff\uff00-\uffef"
GLUED_STOP = re.compile(f"[{CJK}][.,]")
# French puts a narrow no-break space before : ; ! ? » and after «; a plain
# space there may break the line.
FRENCH_SPACE = re.compile(r"[ \u00a0][:;!?»]|«[ \u00a0]")


def text_of(element):
    """The text with the <byte value="xd"/> a carriage return is kept as."""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))
        parts.append(child.tail or "")
    return "".join(parts)


def mnemonics(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def faults(language, context, source, translation):
    found = []
    if sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(translation))):
        found.append("its placeholders differ")
    if mnemonics(source) != mnemonics(translation):
        found.append("its mnemonic differs")
    if source.count("\r") != translation.count("\r"):
        found.append("its carriage returns differ")
    # The help panel's paragraphs are wrapped by hand, in each language anew.
    if context != "tarnvale::THelpText" and source.count("\n") != translation.count("\n"):
        found.append("its line breaks differ")
    if source.endswith("\n") != translation.endswith("\n"):
        found.append("its last line break differs")
    # A menu item that opens a dialog keeps its "..." after the mnemonic.
    chinese = re.sub(r"\)\.\.\.$", ")", translation)
    if language == "zh_CN" and (GLUED_STOP.search(chinese) or re.search(r"[.,](\s|$)", chinese)):
        found.append("an ASCII stop or comma in Chinese text")
    if language == "fr" and FRENCH_SPACE.search(translation):
        found.append("a breakable space before French punctuation")
    return found


def check(path):
    root = ET.parse(path).getroot()
    language = root.get("language")
    forms = PLURAL_FORMS[language]
    problems = []
    for context in root.iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            translation = message.find("translation")
            plural = message.get("numerus") == "yes"
            texts = [text_of(f) for f in translation.findall("numerusform")] if plural else [
                text_of(translation)]
            if plural and len(texts) != forms:
                problems.append((source, f"{len(texts)} plural forms, not {forms}"))
            for text in texts:
                problems += [(source, fault) for fault in faults(language, name, source, text)]
    for source, fault in problems:
        print(f"{path}: {source!r}: {fault}")
    return not problems


if __name__ == "__main__":
    results = [check(path) for path in sys.argv[1:]]
    sys.exit(0 if all(results) else 1)
