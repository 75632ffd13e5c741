#!/usr/bin/env python3
"""Fails when a translation loses what the program relies on in a source
text: its placeholders, its one mnemonic, its line breaks, the plural forms
its language needs; or when it writes punctuation its language does not use
(an ASCII stop or comma after Chinese, a space after a Chinese stop, a
breakable space before French punctuation, a straight French apostrophe,
three stops for an ellipsis); or a word the game does not use for one of
its things, or another form of address than the language's one. With
--sources, also when an English source makes a good translation
impossible: a count given to a text without %n, a text joined to another
outside a translated pattern.
Usage: check_ts_texts.py [--sources SRC_DIR] TS_FILE..."""
import os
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
CHINESE_STOP_SPACE = re.compile(r"[。！？；：，、][ \t\u00a0\u3000]")
# Outside a menu item, an ellipsis is its own character.
THREE_STOPS = re.compile(r"\.\.\.")
# The comment of the texts that follow a colon inside a longer text.
IN_SENTENCE = "inside a sentence"
CASED = {"fr", "es", "ru"}

# Per language, the words the game does not use: one word for each of its
# things, and one form of address (de du, fr vous, es tú, ru вы, zh 你).
FORBIDDEN = {
    "de": [
        (r"\b(Sie|Ihnen|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihres)\b", "Sie where the game says du"),
        (r"(?<!Fuchs )(?<!Hunde )(?<!Hunde eröffnen)e&?röffn", "eröffnen, the opening move, for hosting"),
        (r"wiederherzustellen|wiederherstellen", "wiederherstellen where Redo is Wiederholen"),
        (r" …", "a space before the ellipsis"),
    ],
    "fr": [
        (r"(?i)\b(tu|te|toi|ton|ta|tes)\b", "tu where the game says vous"),
        (r"annuler (des |un |le |les )?coups?", "annuler where Undo is Reprendre"),
    ],
    "es": [
        (r"(?i)\bustede?s?\b", "usted where the game says tú"),
        (r"(?i)movimiento", "movimiento where the game says jugada"),
        (r"Ctrl\+|Mayús\+", "a key named otherwise than the menus name it"),
    ],
    "ru": [
        (r"(?i)собак", "собаки where the game says гончие"),
        (r"(?i)сетев\w* игр|игры в этой сети", "игра where the game says партия"),
        (r"(?i)\b(ты|тебя|тебе|тобой|твой|твоя|твоё|твои|твоего|твоей)\b", "ты where the game says вы"),
        (r"У нас есть победитель", "a calque of the English"),
        (r"Новичок", "a noun among the strengths' adjectives"),
        (r"медленнее: ", "a comparative for a count"),
    ],
    "zh_CN": [
        (r"您", "您 where the game says 你"),
        (r"主持", "主持 (to chair) for hosting"),
        (r"棋盘标记", "标记 where the labels are 坐标"),
        (r"^一方$", "一方 where the column is 走棋方"),
        (r"%\d 的(狐狸|猎犬)", "的 where a piece stands 上"),
        (r"(?<!…)…(?!…)", "one … where Chinese writes ……"),
    ],
}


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


def faults(language, context, source, translation, comment=None):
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
    if language == "fr" and "'" in translation:
        found.append("a straight apostrophe in French text")
    if language == "zh_CN" and (CHINESE_STOP_SPACE.search(translation) or
                                re.fullmatch(r"(%\d+\s+)+%\d+", translation)):
        found.append("a space after a Chinese stop")
    # A menu item that opens a dialog keeps Qt's "..." after its mnemonic.
    menu_item = "&" in source and source.endswith("...")
    if THREE_STOPS.search(translation) and not (menu_item and translation.endswith("...")):
        found.append("three stops for an ellipsis")
    if language in CASED and comment == IN_SENTENCE and translation[:1].isupper():
        found.append("a capital inside a sentence")
    for pattern, why in FORBIDDEN.get(language, []):
        if re.search(pattern, translation):
            found.append(why)
    return found


# English source texts that leave a translation no good form.
COUNTED = re.compile(r"%\d+ (moves?|games?|minutes?|seconds?|times?|tries|try|hounds?)\b")


def source_faults(source, plural):
    found = []
    if "(s)" in source and not (plural and "%n" in source):
        found.append("a count without %n")
    if COUNTED.search(source):
        found.append("a count given by %1, not %n")
    return found


SPACE = r"""(QLatin1Char\(' '\)|QChar\(' '\)|QStringLiteral\(" "\)|QLatin1String\(" "\)|" ")"""
# Joining two texts in the code fixes the order, the space and the stop
# between them for every language; a translated pattern ("%1 %2") leaves
# them to each.
JOINS = [
    (re.compile(rf"\+\s*{SPACE}|{SPACE}\s*\+"), "a text joined with a space"),
    (re.compile(r"\.join\((QStringLiteral\(|QLatin1String\()?\"[,;] \""), "a list joined with a comma"),
    (re.compile(r"\btr\([^;]*\)\s*\+\s*tr\("), "two texts joined by +"),
]


def join_faults(sources):
    found = []
    for folder, _, files in os.walk(sources):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                code = f.read()
            # Only what the player reads: the core speaks English alone.
            if not re.search(r"\btr\(|\btranslate\(", code):
                continue
            for number, line in enumerate(code.splitlines(), 1):
                for pattern, why in JOINS:
                    if pattern.search(line):
                        found.append(f"{path}:{number}: {why}: {line.strip()}")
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
            comment = message.find("comment")
            comment = comment.text if comment is not None else None
            if plural and len(texts) != forms:
                problems.append((source, f"{len(texts)} plural forms, not {forms}"))
            problems += [(source, fault) for fault in source_faults(source, plural)]
            for text in texts:
                problems += [(source, fault)
                             for fault in faults(language, name, source, text, comment)]
    for source, fault in problems:
        print(f"{path}: {source!r}: {fault}")
    return not problems


if __name__ == "__main__":
    arguments = sys.argv[1:]
    results = []
    if arguments[:1] == ["--sources"]:
        joins = join_faults(arguments[1])
        for fault in joins:
            print(fault)
        results.append(not joins)
        arguments = arguments[2:]
    results += [check(path) for path in arguments]
    sys.exit(0 if all(results) else 1)
