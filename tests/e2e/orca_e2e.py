"""Plays Tarnvale by keys while Orca runs, and checks what Orca speaks.

Each case is the keys a player presses and the sentence Orca must speak
after them; what Orca speaks comes from its speech log, one "SPEECH
OUTPUT" line a sentence. The cases follow one another in one game, as a player
would go on, then the German window is opened once.

    orca_e2e.py PROGRAM WORK_DIR
"""

import os
import re
import subprocess
import sys
import time

WAIT = 10  # seconds for Orca to speak
# One record a sentence; a sentence may hold a line break.
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*?)'(?: voice=\S+| ?\{[^\n]*\})?\n(?=SPEECH OUTPUT: |\Z)",
                    re.MULTILINE | re.DOTALL)
CELL = re.compile(r"^[a-h][1-8], ")
TEN_MOVES = ["a8-b7", "b1-a2", "b7-a6", "d1-c2", "a6-b5", "c2-b3", "b5-c4", "f1-e2", "c4-d3",
             "h1-g2"]


class Failure(Exception):
    pass


class Orca:
    """What Orca spoke, read from its log as it grows."""

    def __init__(self, log):
        self.log = log
        self.lines = []  # (seconds, sentence)
        self.read = 0

    def poll(self):
        with open(self.log, "rb") as f:
            f.seek(self.read)
            chunk = f.read()
        # Orca writes each record whole; a chunk that does not end a line is
        # left for the next look.
        end = len(chunk) if chunk.endswith(b"\n") else chunk.rfind(b"\nSPEECH OUTPUT: ") + 1
        self.read += end
        now = time.monotonic()
        for match in SPOKEN.finditer(chunk[:end].decode("utf-8", "replace")):
            self.lines.append((now, match.group(1)))

    def settle(self):
        """Waits until Orca has handled what it got: its log stops growing."""
        size = -1
        while os.path.getsize(self.log) != size:
            size = os.path.getsize(self.log)
            time.sleep(0.1)
        self.poll()

    def wait_for(self, since, check, what, seconds=WAIT):
        deadline = time.monotonic() + seconds
        while True:
            self.poll()
            for at, line in self.lines[since:]:
                if check(line):
                    return at, line
            if time.monotonic() > deadline:
                raise Failure("Orca did not speak %s; it spoke %r" % (
                    what, [line for _, line in self.lines[since:]]))
            time.sleep(0.02)


def keys(orca, *names):
    for name in names:
        if name.startswith("menu:"):
            open_menu(orca, *name[5:].split(":", 1))
        elif name == "settle":
            orca.settle()
        elif name.startswith("heard:"):
            # A window that opens is waited for, as a player does.
            orca.wait_for(len(orca.lines) - 3, lambda line: name[6:] in line, name[6:])
        elif name.startswith("type:"):
            subprocess.run(["xdotool", "type", "--delay", "100", name[5:]], check=True)
        else:
            # A chord at a hand's pace: Qt passes each key by the reader
            # first, and a modifier let go at once can overtake the key.
            *held, key = name.split("+")
            xdotool = ["xdotool"]
            for modifier in held:
                xdotool += ["keydown", modifier, "sleep", "0.06"]
            xdotool += ["key", key]
            for modifier in held:
                xdotool += ["sleep", "0.06", "keyup", modifier]
            subprocess.run(xdotool, check=True)
        # Each key once Orca has handled the last: Qt 6.4 passes every key
        # by the reader first and loses keys when the reader falls behind.
        orca.settle()


def open_menu(orca, letter, first):
    """Alt and the menu's letter, until its first item is read: the menu bar
    can miss an Alt pressed while Qt still passes the last keys by Orca."""
    for attempt in range(3):
        orca.settle()
        since = len(orca.lines)
        keys(orca, "alt+" + letter)
        try:
            orca.wait_for(since, lambda line: first in line, first, 2)
            return
        except Failure:
            if attempt == 2:
                raise
            keys(orca, "Escape")


def same(text):
    return lambda line: line == text


def matching(pattern):
    return lambda line: re.fullmatch(pattern, line, re.DOTALL) is not None


def menu(letter, first, *items):
    """Opens a menu by its letter, waits for its first item to be read, and
    picks items by theirs; a submenu's letter is (letter, its first item)."""
    pressed = ["menu:%s:%s" % (letter, first)]
    for item in items:
        pressed += [item[0], "heard:" + item[1]] if isinstance(item, tuple) else [item]
    return pressed


KEYBOARD_PLAY = menu("v", "Show board labels", "k")
# Off and on again: the cursor goes to the fox.
CURSOR_TO_FOX = KEYBOARD_PLAY + ["settle"] + KEYBOARD_PLAY


# (what, keys, what Orca must speak, only one cell spoken). Each case
# starts where the one before it ended.
CASES = [
    ("an unchecked menu item", ["alt+v"], same("Show board labels, not checked."), False),
    ("keyboard play on", ["k"], same("a8, fox."), False),
    ("one arrow key, one cell", ["Right"], same("b8, light square."), True),
    ("up a rank, one cell", ["Up"], matching(r"b7, .*"), True),
    ("down a rank, one cell", ["Down"], same("b8, light square."), True),
    ("a refusal", ["space"], same("No fox or hound of the side to move here."), False),
    ("a pick-up", ["Left", "space"], same("Fox on a8 picked up; can move to b7."), False),
    ("a put-back", ["Escape"], same("Put back."), False),
    ("a move", ["space", "Right", "Up", "space"], same("a8-b7. Hounds to move."), False),
    ("the other side's move", ["Up"] * 6 + ["space", "Left", "Down", "space"],
     same("b1-a2. Fox to move."), False),
    ("the computer's reply",
     menu("p", "Show analysis", ("c", "None"), "h") + CURSOR_TO_FOX + ["space", "Left", "Up", "space"],
     matching(r"[a-h][1-8]-[a-h][1-8]\. Fox to move\."), False),
    ("an undo", ["ctrl+z"], matching(r"Took back [a-h][1-8]-[a-h][1-8], b7-a6\. Fox to move\."),
     False),
    ("a new game", menu("p", "Show analysis", ("c", "None"), "n") + ["ctrl+n"],
     same("New game: fox on a8, hounds on b1, d1, f1, h1. Fox to move."), False),
    ("a menu item's shortcut", menu("p", "Show analysis", "Down"),
     same("Tell the analysis, Ctrl+Shift+A."), False),
    ("a hint", ["Down", "Return"], same("Hint: a8-b7."), False),
    ("a load", ["ctrl+o", "heard:dialog", "type:{game}", "Return"],
     same("Loaded 10 moves, the last h1-g2. Fox to move. Fox on d3. Hounds on a2, b3, e2, g2."),
     False),
    ("what the window shows", ["ctrl+i"],
     same("Fox moves. Fox won 0 games. Hound won 0 games. Last move h1-g2."), False),
    ("an undo after the load", ["ctrl+z"], same("Took back h1-g2. Hounds to move."), False),
    ("the redo", ["ctrl+shift+z"], same("h1-g2. Fox to move."), False),
    ("a win before its box", CURSOR_TO_FOX + ["space", "Left", "Up", "space"],
     same("d3-c2. Fox wins."), False),
    ("the review's summary", ["heard:OK push button", "Return", "settle"] +
     menu("p", "Show analysis", "r"), matching(r".*Fox: .*"), False),
    ("a review row with its headers", ["Up"], same("Move: h1-g2."), False),
    ("a rewind step from the review", ["Down", "Up"],
     same("Board after move 10, h1-g2. Fox to move."), False),
    ("Home in the review", ["Home"], same("Board after move 1, a8-b7. Hounds to move."), False),
    ("a point of the review's plot", ["shift+Tab", "heard:Outlook plot", "Right"],
     matching(r"Move 2, b1-a2: .*"), False),
    ("the review's table again", ["Tab"], same("Reviewed moves."), False),
    ("How to play past its first line",
     ["Escape", "settle"] + menu("h", "How to play", "h") + ["heard:How to play Tarnvale", "Down", "Down"],
     matching(r"THE RULES\.?"), False),
    ("F10", ["Escape", "settle", "F10"], same("New game, Ctrl+N."), False),
    ("F10, then Right", ["Right"], same("Undo, Ctrl+Z."), False),
    ("an arrow key in First Move",
     ["Escape", "Escape", "settle", "shift+Tab", "settle", "Left", "settle", "Right"],
     matching(r"New game: .*"), False),
]


# The German window, to the review: its row read whole, the columns a
# narrow window leaves out of sight included.
GERMAN = [
    ("a load in German", ["ctrl+o", "heard:dialog", "type:{game}", "Return"],
     matching(r".* h1-g2\. .*"), False),
    ("a whole review row in German", ["ctrl+shift+r"],
     same("Beste Züge: b3-a4, b3-c4, e2-f3."), False),
]

# A path typed into the file dialog can bring up its completer, which takes
# the first Return for itself on a busy machine; a second one opens the file.
AGAIN = {"a load": ["Return"], "a load in German": ["Return"]}

# Cases that must have been heard, with their own line, since the case began.
ALSO = {"a whole review row in German": ["Nr.: 10.", "Nachher: Fuchs gewinnt in 1 Zug."]}

# Sentences heard once in all, however often the focus passes by.
ONCE = {"the review's summary": re.compile(r"Fox: \d+ best")}


def play(orca, cases, values):
    for what, pressed, check, alone in cases:
        pressed = [key.format(**values) for key in pressed]
        orca.settle()
        since = len(orca.lines)
        keys(orca, *pressed[:-1])
        start = time.monotonic()
        keys(orca, pressed[-1])
        described = "after %s (%s)" % (what, " ".join(pressed))
        try:
            at, line = orca.wait_for(since, check, described, 3 if what in AGAIN else WAIT)
        except Failure:
            if what not in AGAIN:
                raise
            print("  %s: not heard, pressing %s again" % (what, " ".join(AGAIN[what])))
            keys(orca, *AGAIN[what])
            at, line = orca.wait_for(since, check, described)
        print("  %-28s %5.2f s  %s" % (what, at - start, line), flush=True)
        heard = [heard for _, heard in orca.lines[since:]]
        for needed in ALSO.get(what, []):
            if needed not in heard:
                raise Failure("%s: Orca did not speak %r; it spoke %r" % (what, needed, heard))
        if alone:
            time.sleep(0.5)
            orca.poll()
            cells = [heard for _, heard in orca.lines[since:] if CELL.match(heard)]
            if len(cells) != 1:
                raise Failure("%s: Orca spoke the cells %r" % (what, cells))


def active_pid():
    got = subprocess.run(["xdotool", "getactivewindow", "getwindowpid"], capture_output=True,
                         text=True)
    return int(got.stdout) if got.returncode == 0 and got.stdout.strip().isdigit() else None


def start(program, work, orca, name, environment, first):
    """Starts the program and waits for its first words and the focus."""
    since = len(orca.lines)
    with open(os.path.join(work, "program-%s.log" % name), "w") as out:
        process = subprocess.Popen([program], stdout=out, stderr=subprocess.STDOUT,
                                   env=dict(os.environ, **environment))
    deadline = time.monotonic() + WAIT
    while active_pid() != process.pid:
        if time.monotonic() > deadline or process.poll() is not None:
            raise Failure("the %s window did not take the focus" % name)
        time.sleep(0.05)
    _, line = orca.wait_for(since, first, "the %s window's first game" % name)
    return process, line


def main():
    program, work = sys.argv[1], sys.argv[2]
    # Where the file dialog opens: the program's folder.
    with open(os.path.join(os.path.dirname(program), "ten.txt"), "w", newline="") as f:
        f.write("".join(move + "\r\n" for move in TEN_MOVES))
    orca = Orca(os.path.join(work, "orca.log"))
    process = None
    try:
        process, line = start(program, work, orca, "en", {},
                              same("New game: fox on a8, hounds on b1, d1, f1, h1. Fox to move."))
        print("  %-28s       %s" % ("the window opened", line))
        # With a reader the window opens on the board, not in the help text.
        orca.wait_for(0, same("Board panel."), "the first focus on the board")
        play(orca, CASES, {"game": "ten.txt"})
        for what, pattern in ONCE.items():
            said = [line for _, line in orca.lines if pattern.search(line)]
            if len(said) != 1:
                raise Failure("Orca spoke %s %d times: %r" % (what, len(said), said))
        process.kill()
        process.wait()
        process, line = start(
            program, work, orca, "de", {"LANGUAGE": "de", "LANG": "de_DE.UTF-8"},
            same("Neues Spiel: Fuchs auf a8, Hunde auf b1, d1, f1, h1. Der Fuchs ist am Zug."))
        print("  %-28s       %s" % ("in German", line))
        play(orca, GERMAN, {"game": "ten.txt"})
    except Failure as failure:
        print("FAIL: %s" % failure)
        return 1
    finally:
        if process and process.poll() is None:
            process.kill()
            process.wait()
    print("Orca spoke:")
    for _, line in orca.lines:
        print("  " + line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
