"""Opens the game review of the real window through the accessibility bus,
in one language, and checks that every column the table shows has its
header whole inside the table: none is behind a sideways scroll.

    review_columns_e2e.py PROGRAM LOG TS_FILE|- SIZE
"""

import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

WAIT = 20  # seconds for any one thing to happen


class Failure(Exception):
    pass


def translated(ts_file, context, source):
    """The text as the window shows it, from the language's .ts file."""
    if ts_file == "-":
        return source
    for found in ET.parse(ts_file).getroot().iter("context"):
        if found.find("name").text != context:
            continue
        for message in found.iter("message"):
            if message.find("source").text == source:
                return message.find("translation").text
    raise Failure("no translation of %r" % source)


def plain(text):
    """A menu text as a reader names it: no mnemonic, in either form."""
    return re.sub(r"\(&?.\)$|&", "", text).strip()


def wait_until(what, check, seconds=WAIT):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        try:
            result = check()
        except GLib.Error:  # an object went away meanwhile
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("waited %d s for %s" % (seconds, what))
        time.sleep(0.05)  # a poll, not a wait for time to pass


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


def application(process):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == process.pid:
                return app
        except GLib.Error:
            pass
    if process.poll() is not None:
        raise Failure("the program ended with %d" % process.returncode)
    return None


def check(process, ts_file, size):
    app = wait_until("the program on the bus", lambda: application(process), 30)
    main = wait_until("the main window", lambda: find(
        app, lambda o: o.getRoleName() == "frame" and o.name.startswith("Tarnvale"), 1))
    # A person opens the review once the window is up: framed, placed and
    # active. Placed beside a window still unframed, the review would be
    # sized for a frame without borders.
    shown = []

    def main_settled():
        # The same extents twice once it is active, or for half a second
        # where the manager gives it no focus.
        at = main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        now = (at.x, at.y, at.width, at.height)
        shown[:] = [now] + shown[:9] if shown and shown[0] == now else [now]
        active = main.getState().contains(pyatspi.STATE_ACTIVE)
        return len(shown) >= (2 if active else 10)
    wait_until("the main window placed", main_settled)
    item_name = plain(translated(ts_file, "tarnvale::TAnalysisController", "&Review game"))
    item = wait_until("the menu item %r" % item_name, lambda: find(
        main, lambda o: o.getRoleName() == "menu item" and
        # a reader is given the item's shortcut after its name
        plain(o.name).startswith(item_name)))
    item.queryAction().doAction(0)
    title = translated(ts_file, "tarnvale::TReviewWindow", "Game review")
    review = wait_until("the review's window", lambda: find(
        app, lambda o: o.getRoleName() == "frame" and o.name == title, 1))
    table = wait_until("the review's table", lambda: find(
        review, lambda o: o.getRoleName() == "table"))
    wait_until("the review shown", lambda: review.getState().contains(pyatspi.STATE_SHOWING))
    # Measured once the window manager has placed and sized it: the same
    # extents twice in a row.
    last = []

    def settled():
        at = table.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        now = (at.x, at.y, at.width, at.height)
        same = last == [now]
        last[:] = [now]
        return same and at
    box = wait_until("the review placed", settled)
    width, height = (int(n) for n in size.split("x"))
    frame = review.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if frame.x < 0 or frame.x + frame.width > width:
        raise Failure("the review at %d..%d leaves the screen" % (frame.x, frame.x + frame.width))
    # The column headers are the table's first children, as Qt gives them.
    headers = [table.getChildAtIndex(i) for i in range(table.childCount)]
    headers = [h for h in headers if h is not None and h.getRoleName() == "table column header"]
    if not headers:
        raise Failure("the table has no column headers: %r" % [
            table.getChildAtIndex(i).getRoleName() for i in range(min(table.childCount, 10))])
    shown, cut = [], []
    for header in headers:
        try:
            at = header.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            at = None
        if at is None or at.width <= 0:
            continue  # a column the window leaves to the tool tip
        shown.append(header.name)
        if at.x < box.x or at.x + at.width > box.x + box.width:
            cut.append("%r at %d..%d" % (header.name, at.x, at.x + at.width))
    shots = os.environ.get("REVIEW_SHOTS")
    if shots:
        subprocess.run(["import", "-window", "root", os.path.join(
            shots, "review-%s-%s.png" % (size, os.environ.get("LANG", "C")))], check=False)
    if cut:
        raise Failure("in a table at %d..%d: %s" % (box.x, box.x + box.width, ", ".join(cut)))
    if len(shown) < 5:
        raise Failure("only %r shown" % shown)
    print("review %dx%d at %d, table %d px: %s" % (
        frame.width, frame.height, frame.x, box.width, " | ".join(shown)))


def main():
    program, program_log, ts_file, size = sys.argv[1:5]
    with open(program_log, "w") as out:
        process = subprocess.Popen([program], stdout=out, stderr=subprocess.STDOUT,
                                   env=os.environ.copy())
    try:
        check(process, ts_file, size)
    except (Failure, GLib.Error) as failure:
        ended = process.poll()
        print("FAIL: %s%s" % (failure, "" if ended is None else " (the program ended with %d)" % ended))
        with open(program_log) as log:
            print(log.read()[-2000:])
        return 1
    finally:
        process.kill()
        process.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
