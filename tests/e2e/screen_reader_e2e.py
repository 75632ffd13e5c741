"""Plays a whole game of Tarnvale through AT-SPI, as a screen reader does.

Everything the script knows of the window comes from the accessibility bus:
it finds the pieces by the board's cell names and the keyboard cursor by
the focus events, presses keys through the registry, and checks what the
bus delivered: the cursor's cells, the announcements (each move with the
side to move next, the refusals, a rewind by Ctrl+Enter and the redo, the
win, a step in the game's review) as a reader speaks them, a notification
shown inside a status bar, and the cells renamed by each move.

    screen_reader_e2e.py PROGRAM LOG
"""

import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

WAIT = 10  # seconds for any one thing to happen
KEYS = {
    "r": 0x72, "Up": 0xFF52, "Down": 0xFF54, "Left": 0xFF51, "Right": 0xFF53,
    "space": 0x20, "Escape": 0xFF1B, "Return": 0xFF0D,
}
# Eleven moves after which no hound stands above the fox on c2.
FOX_WINS = ["a8-b7", "b1-a2", "b7-a6", "d1-c2", "a6-b5", "c2-b3",
            "b5-c4", "f1-e2", "c4-d3", "h1-g2", "d3-c2"]

TOLD = "object:state-changed:showing"
started = time.monotonic()
log = []  # (seconds, event type, role, name) as delivered


class Failure(Exception):
    pass


def note(kind, role, name):
    log.append((time.monotonic() - started, kind, role, name))


def on_event(event):
    try:
        if event.type.startswith("object:state-changed:showing"):
            # A reader speaks a notification as it is shown; one hidden is
            # not heard.
            if not event.detail1 or event.source.getRoleName() != "notification":
                return
            note(TOLD, "notification", event.source.name)
            return
        note(event.type, event.source.getRoleName(), event.source.name)
    except GLib.Error:  # the source went away meanwhile
        note(event.type, "?", "?")


def pump(seconds=0.0):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.005)


def wait_until(what, check, seconds=WAIT):
    deadline = time.monotonic() + seconds
    while True:
        pump()
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("waited %d s for %s" % (seconds, what))
        time.sleep(0.01)


class Events:
    """The delivered events from a point on, consumed in order."""

    def __init__(self, since=None):
        self.seen = len(log) if since is None else since

    def expect(self, what, kind, role, name):
        def found():
            for i in range(self.seen, len(log)):
                _, k, r, n = log[i]
                if k.startswith(kind) and r == role and name(n):
                    self.seen = i + 1
                    return n
            return None
        return wait_until(what, found)


def said(text):
    return lambda name: name == text


def starts(text):
    return lambda name: name.startswith(text)


def find(root, check, depth=12):
    if root is None:
        return None
    if check(root):
        return root
    if depth == 0:
        return None
    for i in range(root.childCount):
        hit = find(root.getChildAtIndex(i), check, depth - 1)
        if hit:
            return hit
    return None


def named(role, name):
    return lambda o: o.getRoleName() == role and o.name == name


def press(key, control=False):
    registry = pyatspi.Registry
    control_mask = 1 << pyatspi.MODIFIER_CONTROL
    if control:
        registry.generateKeyboardEvent(control_mask, None, pyatspi.KEY_LOCKMODIFIERS)
    registry.generateKeyboardEvent(KEYS[key], None, pyatspi.KEY_SYM)
    if control:
        registry.generateKeyboardEvent(control_mask, None, pyatspi.KEY_UNLOCKMODIFIERS)


def square_of(cell_name):
    match = re.match(r"([a-h])([1-8]), ", cell_name)
    if not match:
        raise Failure("a focused cell named %r" % cell_name)
    return "abcdefgh".index(match.group(1)), int(match.group(2)) - 1


def square_name(col, row):
    return "abcdefgh"[col] + str(row + 1)


class Game:
    def __init__(self, app):
        self.frame = wait_until("the main window", lambda: find(
            app, lambda o: o.getRoleName() == "frame" and o.name.startswith("Tarnvale"), 1))
        self.board = find(self.frame, named("panel", "Board"))
        if not self.board:
            raise Failure("no panel named Board")
        self.table = self.board.queryTable()
        if (self.table.nRows, self.table.nColumns) != (8, 8):
            raise Failure("the board is %dx%d" % (self.table.nRows, self.table.nColumns))
        # Spoken without its role: the reader does so inside a status bar.
        bar = wait_until("the status bar's line", lambda: find(self.frame, lambda o: (
            o.getRoleName() == "status bar" and o.childCount == 1 and
            o.getChildAtIndex(0).getRoleName() == "notification")))
        if not bar.getChildAtIndex(0).getState().contains(pyatspi.STATE_SHOWING):
            raise Failure("the notification is not showing")
        self.cursor = None

    def cell(self, square):
        col, row = square
        return self.table.getAccessibleAt(row, col)

    def what_is_on(self, name):
        col, row = "abcdefgh".index(name[0]), int(name[1]) - 1
        return self.cell((col, row)).name.split(", ", 1)[1]

    def go_to(self, name):
        """Walks the cursor there with the arrows, one focus event a step."""
        col, row = "abcdefgh".index(name[0]), int(name[1]) - 1
        while self.cursor != (col, row):
            c, r = self.cursor
            if c != col:
                step, key = ((c + 1, r), "Right") if col > c else ((c - 1, r), "Left")
            else:
                step, key = ((c, r + 1), "Down") if row > r else ((c, r - 1), "Up")
            events = Events()
            press(key)
            focused = events.expect("the cursor on " + square_name(*step), "focus:",
                                    "table cell", starts(square_name(*step) + ", "))
            self.cursor = square_of(focused)

    def space(self, what, answer):
        events = Events()
        press("space")
        return events.expect(what, TOLD, "notification", answer)


def main():
    program, program_log = sys.argv[1], sys.argv[2]
    registry = pyatspi.Registry
    # Listening before the program starts: it asks the registry at once
    # which events anyone wants, and sends only those.
    for kind in ("object:property-change:accessible-name", "focus:", "window:activate",
                 "object:state-changed:showing"):
        registry.registerEventListener(on_event, kind)
    with open(program_log, "w") as out:
        process = subprocess.Popen([program], stdout=out, stderr=subprocess.STDOUT)
    try:
        play(process)
    except (Failure, GLib.Error) as failure:
        print("FAIL: %s" % failure)
        dump()
        process.kill()
        process.wait()
        return 1
    print("%.1f s; the notifications said:" % (time.monotonic() - started))
    dump(kinds=(TOLD,), roles=("notification",))
    return 0


def dump(kinds=None, roles=None):
    for at, kind, role, name in log:
        if (kinds is None or kind in kinds) and (roles is None or role in roles):
            print("  %6.2f  %-40s %-11s %s" % (at, kind, role, name))


def application(process):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == process.pid:
                return app
        except GLib.Error:  # another program leaving the bus
            pass
    if process.poll() is not None:
        raise Failure("the program ended with %d" % process.returncode)
    return None


def rewind_and_redo(game):
    """Ctrl+Enter on the move list's third line, whose text the bus gives
    too, takes back the two moves from there, one at a time, told once
    where it ends; R makes them again, each told by the line the focused
    move list gains and by the side to move, and the board takes the focus
    back as a reader gives it."""
    moves = find(game.frame, named("text", "Move list"))
    text = moves.queryText()
    listed = text.getText(0, -1).splitlines()
    if listed != FOX_WINS[:4]:
        raise Failure("the move list reads %r" % listed)
    moves.queryComponent().grabFocus()
    wait_until("the move list focused", lambda: moves.getState().contains(pyatspi.STATE_FOCUSED))
    text.setCaretOffset(sum(len(line) + 1 for line in listed[:2]))
    events = Events()
    press("Return", control=True)
    told = "Board after move 2, b1-a2. Fox to move."
    events.expect("the rewind: " + told, TOLD, "notification", said(told))
    wait_until("two lines left", lambda: text.getText(0, -1).splitlines() == FOX_WINS[:2])
    if game.what_is_on("b7") != "fox" or game.what_is_on("d1") != "hound":
        raise Failure("after the rewind the board says b7 %s, d1 %s" % (
            game.what_is_on("b7"), game.what_is_on("d1")))
    for told in ("Hounds to move.", "Fox to move."):
        events = Events()
        press("r")
        events.expect("the redo: " + told, TOLD, "notification",
                      said(told))
    if text.getText(0, -1).splitlines() != FOX_WINS[:4]:
        raise Failure("after the redo the move list reads %r" % text.getText(0, -1))
    events = Events()
    game.board.queryComponent().grabFocus()
    focused = events.expect("the cursor's cell focused again", "focus:", "table cell",
                            starts(square_name(*game.cursor) + ", "))
    game.cursor = square_of(focused)


def review_the_game(app, game):
    """Play > Review game: its window, its summary, its table of the moves,
    and Up there setting the board a move back, told as where it went."""
    find(game.frame, named("menu item", "Review game, Ctrl+Shift+R")).queryAction().doAction(0)
    review = wait_until("the review's window", lambda: find(app, named("frame", "Game review"), 1))
    summary = find(review, named("label", "Review summary"))
    if not summary:
        raise Failure("the review has no summary")
    # The game is judged once the solver's table is there.
    wait_until("the review's summary", lambda: summary.description.startswith("Fox: "))
    moves = find(review, named("table", "Reviewed moves"))
    # Told once as the window opens; the table, which Tab comes back to,
    # does not tell it again.
    if moves.description:
        raise Failure("the review's table tells the summary again: %r" % moves.description)
    rows = moves.queryTable()
    # A reader reads a row's showing cells: all of them, whatever is in sight.
    hidden = [rows.getColumnHeader(column).name for column in range(rows.nColumns)
              if not rows.getAccessibleAt(0, column).getState().contains(pyatspi.STATE_SHOWING)]
    if rows.nColumns != 7 or hidden:
        raise Failure("a review row of %d columns hides %r from a reader" % (rows.nColumns, hidden))
    listed = [rows.getAccessibleAt(row, 2).name for row in range(rows.nRows)]
    if not all(name.startswith("Move: ") for name in listed):
        raise Failure("the review's moves are not read with their header: %r" % listed)
    listed = [name[len("Move: "):] for name in listed]
    if listed != FOX_WINS:
        raise Failure("the review lists %r" % listed)
    wait_until("the review's table focused",
               lambda: moves.getState().contains(pyatspi.STATE_FOCUSED))
    events = Events()
    press("Up")
    events.expect("the board a move back", TOLD, "notification",
                  said("Board after move 10, h1-g2. Fox to move."))
    if game.what_is_on("d3") != "fox" or game.what_is_on("c2") != "empty":
        raise Failure("after the review's step the board says d3 %s, c2 %s" % (
            game.what_is_on("d3"), game.what_is_on("c2")))
    press("Escape")
    wait_until("the review closed", lambda: not review.getState().contains(pyatspi.STATE_SHOWING))


def play(process):
    app = wait_until("the program on the bus", lambda: application(process), 30)
    game = Game(app)

    # View > Keyboard play, pressed as an action; it explains its keys.
    item = find(game.frame, lambda o: o.getRoleName() == "menu item"
                and o.name.startswith("Keyboard play"))
    if not item or "arrow keys" not in item.description:
        raise Failure("Keyboard play does not explain its keys: %r" % (item and item.description))
    for name, description in (("column a", ""), ("column g", ""), ("Fox", "the fox opens"),
                              ("Hounds", "the hounds open")):
        radio = find(game.frame, named("radio button", name))
        if not radio or radio.description != description:
            raise Failure("radio item %s is described as %r" % (name, radio and radio.description))
    events = Events()
    item.queryAction().doAction(0)
    game.cursor = square_of(events.expect("the cursor on the fox", "focus:", "table cell",
                                          said("a8, fox")))

    # Refusals, each told why; Escape puts the piece back.
    game.go_to("b8")
    game.space("a Space on a light square", said("No fox or hound of the side to move here."))
    game.go_to("a8")
    game.space("the fox picked up", said("Fox on a8 picked up; can move to b7."))
    game.go_to("a7")
    game.space("a refused move", said("Not a legal move."))
    events = Events()
    press("Escape")
    events.expect("the fox put back", TOLD, "notification",
                  said("Put back."))

    # The whole game by the keys, each piece found by the cells' names;
    # after the fourth move, a rewind of two moves and their redo.
    for number, move in enumerate(FOX_WINS):
        if number == 4:
            rewind_and_redo(game)
        source, target = move[:2], move[3:]
        mover = "Fox" if number % 2 == 0 else "Hound"
        if game.what_is_on(source) != mover.lower():
            raise Failure("%s: the board says %s holds %s" % (move, source,
                                                              game.what_is_on(source)))
        game.go_to(source)
        picked = game.space(move + " picked up", starts("%s on %s picked up; can move to " %
                                                        (mover, source)))
        if target not in picked:
            raise Failure("%s: %r" % (move, picked))
        game.go_to(target)
        before = len(log)
        last = number == len(FOX_WINS) - 1
        outcome = "Fox wins." if last else ("Hounds to move." if mover == "Fox" else "Fox to move.")
        game.space(move, said("%s. %s" % (move, outcome)))
        Events(before).expect(source + " emptied", "object:property-change:accessible-name",
                              "table cell", said(source + ", empty"))
        Events(before).expect(target + " taken", "object:property-change:accessible-name",
                              "table cell", said("%s, %s" % (target, mover.lower())))

    # The winner's box, answered through the bus.
    def winner_box():
        windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
        return next((w for w in windows if w.getRoleName() in ("alert", "dialog")), None)
    box = wait_until("the winner's box", winner_box)
    if not find(box, lambda o: "Congratulations to Fox" in (o.name or "")):
        raise Failure("the box does not name the winner")
    ok = find(box, named("push button", "OK"))
    if not ok:
        raise Failure("the winner's box has no OK button")
    ok.queryAction().doAction(0)
    wait_until("the box to close", lambda: app.childCount == 1)

    review_the_game(app, game)

    # Game > Quit, through the bus; the program ends cleanly.
    quit_item = find(game.frame, named("menu item", "Quit, Ctrl+Q"))
    quit_item.queryAction().doAction(0)
    try:
        process.wait(WAIT)
    except subprocess.TimeoutExpired:
        raise Failure("Quit did not end the program")
    if process.returncode != 0:
        raise Failure("the program exited with %d" % process.returncode)


if __name__ == "__main__":
    sys.exit(main())
