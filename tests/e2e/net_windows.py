#!/usr/bin/env python3
"""Two real programs play a network game, driven with the real keys and
mouse: the host hosts, the guest joins with a wrong code and then the right
one, each moves by a drag, a proposal crosses one of the other's, and the
host is killed and started again, which the guest joins anew.

What a window says is read through its accessibility bus: the status line,
the proposal bar, the dialogs and the boxes, each text whole and as it is
now. The host's code is read out of the program's memory, as
hostile_peer.py does, and checked against what its dialog shows. The boards
are read off screenshots, and each game's move list off the file its
window saves.

   net_windows.py PROGRAM WORK SHOTS LANGUAGE HOST_NS HOST_DISPLAY GUEST_NS GUEST_DISPLAY
   net_windows.py --look   (what the program on this bus shows, as JSON)
"""
import json
import os
import re
import signal
import subprocess
import sys
import time
import traceback

import program_memory

WM = os.environ.get("NET_WINDOWS_WM") == "openbox"
PORT = "47624"
HOST_ADDRESS = "10.199.7.1"

TEXTS = {
    "en": {
        "game_menu": "alt+g", "host_item": "h", "join_item": "j", "accept": "alt+a",
        "host_title": "Host a network game",
        "hosting_title": "Hosting a network game",
        "join_title": "Join a network game",
        "retype_title": "Joining a network game",
        "retype": "The code was not right. Tries left: 2\nType the host's code again:",
        "save_title": "Save board moves as text file",
        "fox": "Network game: you play the fox. ",
        "hounds": "Network game: you play the hounds. ",
        "listed": f"({HOST_ADDRESS}, port {PORT}): the host plays the fox",
        "offered": "The other player proposes to take back b1-c2.",
        "declined": "The other player declined your proposal.",
        "gone": "The host no longer plays the game you were in: it was started anew, or "
                "another guest took your place. Join it again with its code.",
    },
    "de": {
        "game_menu": "alt+s", "host_item": "e", "join_item": "t", "accept": "alt+n",
        "host_title": "Netzwerkspiel erstellen",
        "hosting_title": "Netzwerkspiel erstellt",
        "join_title": "Netzwerkspiel beitreten",
        "retype_title": "Netzwerkspiel beitreten",
        "retype": "Der Code war falsch. Noch 2 Versuche.\n"
                  "Gib den Code des Gastgebers noch einmal ein:",
        "save_title": "Züge als Textdatei speichern",
        "fox": "Netzwerkspiel: Du spielst den Fuchs. ",
        "hounds": "Netzwerkspiel: Du spielst die Hunde. ",
        "listed": f"({HOST_ADDRESS}, Port {PORT}): ",
        "offered": "Der andere Spieler schlägt vor, b1-c2 zurückzunehmen.",
        "declined": "Der andere Spieler hat deinen Vorschlag abgelehnt.",
        "gone": "Der Gastgeber spielt das Spiel, in dem du warst, nicht mehr: Es wurde neu "
                "gestartet, oder ein anderer Gast hat deinen Platz eingenommen. Tritt ihm mit "
                "seinem Code wieder bei.",
    },
}

SILVER, GREY, RED, BLACK = (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 0, 0)


class Failure(Exception):
    pass


# --- What the program on one bus shows, looked at by a process of its own
# so that nothing a cache kept from an earlier look is read as now.

def look():
    import gi
    gi.require_version("Atspi", "2.0")
    import pyatspi

    def showing(o):
        return o.getState().contains(pyatspi.STATE_SHOWING)

    def texts(o, into, depth=0):
        role = o.getRoleName()
        if not showing(o) or depth > 12:
            return
        if role == "label":
            into["labels"].append(o.name)
        elif role == "push button":
            into["buttons"].append(o.name)
        elif role in ("text", "entry"):
            try:
                into["fields"].append(o.queryText().getText(0, -1))
            except NotImplementedError:
                pass
        elif role == "list item":
            into["items"].append(o.name)
        # The board's cells and a file dialog's lists say nothing looked for.
        if o.childCount > 40 or o.name == "Board":
            return
        for i in range(o.childCount):
            child = o.getChildAtIndex(i)
            if child is not None:
                texts(child, into, depth + 1)

    seen = {"windows": [], "status": None, "menu": False}
    desktop = pyatspi.Registry.getDesktop(0)
    for a in range(desktop.childCount):
        app = desktop.getChildAtIndex(a)
        if app is None or app.name != "tarnvale":
            continue
        for w in range(app.childCount):
            window = app.getChildAtIndex(w)
            if window is None or not showing(window):
                continue
            if window.getRoleName() == "frame" and window.name.startswith("Tarnvale V"):
                # The status line shows once a network game is begun.
                seen["status"] = {"labels": [], "buttons": [], "fields": [], "items": []}
                for c in range(window.childCount):
                    part = window.getChildAtIndex(c)
                    if part.getRoleName() == "status bar":
                        texts(part, seen["status"])
                    elif part.getRoleName() == "menu bar":
                        for m in range(part.childCount):
                            item = part.getChildAtIndex(m)
                            if item.childCount and showing(item.getChildAtIndex(0)):
                                seen["menu"] = True
                continue
            found = {"role": window.getRoleName(), "name": window.name,
                     "labels": [], "buttons": [], "fields": [], "items": []}
            texts(window, found)
            seen["windows"].append(found)
    print(json.dumps(seen))


if sys.argv[1:] == ["--look"]:
    look()
    sys.exit(0)


program, work, shots, language = sys.argv[1:5]
T = TEXTS[language]
failures = []
started = time.monotonic()
shot_count = 0


def log(text):
    print(f"{time.monotonic() - started:6.2f} s  {text}", flush=True)


def until(what, check, seconds=30):
    """Polls check until it gives something true, for at most seconds."""
    deadline = time.monotonic() + seconds
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"waited {seconds} s for {what}")
        time.sleep(0.05)


class Side:
    def __init__(self, name, ns, display):
        self.name, self.ns = name, ns
        self.dir = os.path.join(work, name)
        self.env = dict(os.environ, DISPLAY=display, HOME=f"{self.dir}/home",
                        XDG_CONFIG_HOME=f"{self.dir}/home/.config",
                        XDG_RUNTIME_DIR=f"{self.dir}/run",
                        DBUS_SESSION_BUS_ADDRESS=f"unix:path={self.dir}/bus",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.proc = None
        self.starts = 0
        self.last = None

    # -- the program

    def start(self):
        self.starts += 1
        logfile = open(f"{self.dir}/program{self.starts}.log", "w")
        # nsenter enters the namespace and becomes the program: its pid is the program's.
        self.proc = subprocess.Popen(["nsenter", f"--net=/proc/{self.ns}/ns/net", "--", program],
                                     env=self.env, stdin=subprocess.DEVNULL, stdout=logfile,
                                     stderr=subprocess.STDOUT)
        with open(f"{work}/program.pids", "a") as pids:
            pids.write(f"{self.proc.pid}\n")
        self.main = until(f"the {self.name}'s window", lambda: self.windows("^Tarnvale V"), 20)[0]
        until(f"the {self.name}'s window on its bus", lambda: self.look()["status"] is not None, 20)
        self.find_board()

    def alive(self):
        return self.proc.poll() is None

    # -- the X server

    def xdo(self, *args):
        # A window gone meanwhile would hold a --sync for ever.
        try:
            return subprocess.run(["xdotool", *args], env=self.env, capture_output=True,
                                  text=True, stdin=subprocess.DEVNULL, timeout=20).stdout.split()
        except subprocess.TimeoutExpired:
            raise Failure(f"the {self.name}'s xdotool {' '.join(args)} did not end")

    def windows(self, title):
        """The program's visible windows of that title (a regular
        expression), oldest first."""
        # xdotool matches a title that is not ASCII in another encoding than
        # UTF-8; what it makes of a letter is matched by ".*".
        title = "".join(c if ord(c) < 128 else ".*" for c in title)
        if not self.alive():
            raise Failure(f"the {self.name}'s program ended")
        found = self.xdo("search", "--all", "--onlyvisible", "--pid", str(self.proc.pid),
                         "--name", title)
        return sorted(found, key=int)

    def focus(self, window):
        """Gives the window the keyboard; one that is being mapped may not
        take it yet, so it is asked again until it has it."""
        deadline = time.monotonic() + 20
        while self.xdo("getactivewindow" if WM else "getwindowfocus") != [window]:
            if time.monotonic() > deadline:
                raise Failure(f"the {self.name}'s window {window} did not take the keyboard")
            # A window manager gives the keyboard as a click would; without
            # one the window takes it straight.
            self.xdo("windowactivate" if WM else "windowfocus", window)
            time.sleep(0.05)

    def press(self, window, *keys):
        self.focus(window)
        self.xdo("key", "--clearmodifiers", *keys)

    def type(self, window, text):
        self.focus(window)
        self.xdo("type", "--delay", "20", text)

    def shot(self, what):
        global shot_count
        shot_count += 1
        path = os.path.join(shots, f"{shot_count:02d}-{self.name}-{what}.png")
        subprocess.run(["import", "-window", "root", path], env=self.env,
                       stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    # -- the accessibility bus

    def look(self):
        result = subprocess.run([sys.executable, __file__, "--look"], env=self.env,
                                capture_output=True, text=True, stdin=subprocess.DEVNULL)
        try:
            self.last = json.loads(result.stdout)
        except ValueError:
            self.last = {"windows": [], "status": None, "menu": False,
                         "error": result.stderr[-2000:]}
        return self.last

    def window_shown(self, title, label=None):
        """The window of that title now shown, holding that label if one is given."""
        for w in self.look()["windows"]:
            if w["name"] == title and (label is None or label in w["labels"]):
                return w
        return None

    def status(self):
        """The status line's text, and the proposal bar's buttons when it shows."""
        shown = self.look()["status"] or {"labels": [], "buttons": []}
        return shown["labels"] or [""], shown["buttons"]

    def says(self, start):
        labels, _ = self.status()
        return bool(labels) and labels[0].startswith(start)

    # -- the board, found on screen as window_lib.sh finds it

    def grab(self):
        raw = subprocess.run(["import", "-window", self.main, "-depth", "8", "ppm:-"],
                             env=self.env, capture_output=True, stdin=subprocess.DEVNULL).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", raw)
        if not header:
            raise Failure(f"no screenshot of the {self.name}'s window")
        self.width = int(header.group(1))
        self.pixels = raw[header.end():]

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])

    def silver_run(self, points):
        run = 0
        for n, (x, y) in enumerate(points):
            run = run + 1 if self.pixel(x, y) == SILVER else 0
            if run == 40:
                return n - 39
        return None

    def find_board(self):
        def drawn():
            self.grab()
            top = self.silver_run([(399, y) for y in range(500)])
            return top is not None and top
        self.a1_top = until(f"the {self.name}'s board", drawn, 20)
        row = self.a1_top + 25
        self.a1_left = 300 + self.silver_run([(x, row) for x in range(300, 900)])
        c1 = self.a1_left + 45 + self.silver_run([(x, row) for x in range(self.a1_left + 45, 900)])
        self.cell = (c1 + 1 - self.a1_left) // 2
        if self.cell < 30:
            raise Failure(f"the {self.name}'s squares are {self.cell} pixels apart")

    def centre(self, square):
        col, row = ord(square[0]) - ord("a"), int(square[1]) - 1
        return (self.a1_left + col * self.cell + self.cell // 2 - 1,
                self.a1_top + row * self.cell + self.cell // 2 - 1)

    def board_shows(self, squares):
        self.grab()
        seen = {sq: self.pixel(*self.centre(sq)) for sq in squares}
        self.seen_board = seen
        return seen == squares

    def drag(self, source, target):
        """Pressed, moved in steps, released, as a hand does."""
        geometry = dict(line.split("=") for line in self.xdo("getwindowgeometry", "--shell",
                                                                 self.main))
        x0, y0 = (a + b for a, b in zip((int(geometry["X"]), int(geometry["Y"])),
                                       self.centre(source)))
        x1, y1 = (a + b for a, b in zip((int(geometry["X"]), int(geometry["Y"])),
                                       self.centre(target)))
        self.focus(self.main)
        self.xdo("mousemove", "--sync", str(x0), str(y0), "mousedown", "1")
        for step in range(1, 7):
            self.xdo("mousemove", "--sync", str(x0 + (x1 - x0) * step // 6),
                     str(y0 + (y1 - y0) * step // 6))
        self.xdo("mouseup", "1")

    # -- the menus and dialogs

    def open_dialog(self, menu_key, item_key, title):
        """Opens a dialog from the menu bar; keys sent while a menu is still
        being mapped can be lost, so the menu is seen open first."""
        for _ in range(3):
            self.press(self.main, menu_key)
            try:
                until("the menu", lambda: self.look()["menu"], 3)
            except Failure:
                self.press(self.main, "Escape")
                continue
            self.xdo("key", item_key)
            try:
                until(f"the dialog {title!r}", lambda: self.windows(f"^{title}$"), 5)
            except Failure:
                continue
            until(f"the dialog {title!r} on the bus", lambda: self.window_shown(title), 5)
            return self.windows(f"^{title}$")[-1]
        raise Failure(f"the {self.name} did not open {title!r}: {self.last}")

    def save(self, name):
        """Saves the move list with Ctrl+S; the saved bytes."""
        path = os.path.join(work, name)
        self.press(self.main, "ctrl+s")
        dialog = until("the save dialog", lambda: self.windows(f"^{T['save_title']}$"))[-1]
        self.press(dialog, "ctrl+a")
        self.type(dialog, path)
        self.press(dialog, "Return")
        until(f"{path}.txt saved", lambda: os.path.exists(path + ".txt") and
              os.path.getsize(path + ".txt") and not self.windows(f"^{T['save_title']}$"))
        with open(path + ".txt", "rb") as f:
            return f.read()


# --- The host's code, out of its memory

def memory_codes(pid):
    return {program_memory.code_of(c) for c in program_memory.hits(pid, program_memory.CODE_TEXT)}


def host_game(host):
    """Hosts on the default port as the fox; the code."""
    dialog = host.open_dialog(T["game_menu"], T["host_item"], T["host_title"])
    host.press(dialog, "Return")
    hosting = until("the hosting dialog", lambda: host.window_shown(T["hosting_title"]))
    host.shot("hosting")
    codes = until("the code in the host's memory", lambda: memory_codes(host.proc.pid), 5)
    if len(codes) != 1:
        raise Failure(f"the host's memory holds the codes {codes}")
    code = codes.pop()
    said = " ".join(hosting["labels"])
    # A reader is given the code as two numbers of three digits.
    if f"{code[:3]}, {code[3:]}" not in said or HOST_ADDRESS not in said or PORT not in said:
        raise Failure(f"the code {code} from memory, and the hosting dialog says {said!r}")
    log(f"the host hosts on port {PORT} with the code {code}")
    return code


def playing(host, guest):
    until("both windows in the game",
          lambda: host.says(T["fox"]) and guest.says(T["hounds"]))


def check(what, ok, detail):
    log(f"{what}: {'ok' if ok else 'FAIL ' + detail}")
    if not ok:
        failures.append(f"{what}: {detail}")


START = {"a8": RED, "b7": GREY, "b1": BLACK, "c2": GREY}
AFTER_FOX = {"a8": GREY, "b7": RED, "b1": BLACK, "c2": GREY}
AFTER_HOUND = {"a8": GREY, "b7": RED, "b1": GREY, "c2": BLACK}


def both_boards(what, host, guest, squares):
    try:
        until(what, lambda: host.board_shows(squares) and guest.board_shows(squares))
        check(what, True, "")
    except Failure:
        check(what, False, f"host {host.seen_board}, guest {guest.seen_board}, wanted {squares}")


def join(host, guest):
    code = host_game(host)
    dialog = guest.open_dialog(T["game_menu"], T["join_item"], T["join_title"])
    # The host's beacon comes over the pair into the dialog's list.
    listed = until("the host's game listed", lambda: [
        i for w in guest.look()["windows"] if w["name"] == T["join_title"]
        for i in w["items"] if T["listed"] in i], 5)
    log(f"the guest's list shows {listed}")
    guest.shot("join-dialog")
    wrong = f"{(int(code) + 1) % 1000000:06d}"
    guest.type(dialog, HOST_ADDRESS)
    guest.press(dialog, "Tab")
    guest.press(dialog, "Tab")
    guest.type(dialog, wrong)
    guest.shot("wrong-code-typed")
    guest.press(dialog, "Return")
    until("the retype dialog", lambda: guest.window_shown(T["retype_title"], T["retype"]))
    boxes = [w for w in guest.last["windows"] if w["name"] == "Tarnvale"]
    check("a wrong code: the retype dialog, no box", not boxes, f"boxes {boxes}")
    guest.shot("retype")
    # The retype dialog is the newest window of its title, the one waiting
    # for the host the older.
    window = guest.windows(f"^{T['retype_title']}$")[-1]
    guest.type(window, code)
    guest.press(window, "Return")
    playing(host, guest)
    check("the right code: both windows in the game, no box",
          not guest.windows("^Tarnvale$"), "a box opened")
    log(f"host: {host.status()[0]}; guest: {guest.status()[0]}")
    host.shot("joined")
    guest.shot("joined")


def main():
    host = Side("host", sys.argv[5], sys.argv[6])
    guest = Side("guest", sys.argv[7], sys.argv[8])
    try:
        host.start()
        guest.start()
        join(host, guest)

        # A move each, by the mouse; both boards and both saved lists agree.
        both_boards("both boards at the start", host, guest, START)
        host.drag("a8", "b7")
        both_boards("the host's fox a8-b7 on both boards", host, guest, AFTER_FOX)
        guest.drag("b1", "c2")
        both_boards("the guest's hound b1-c2 on both boards", host, guest, AFTER_HOUND)
        host.shot("two-moves")
        guest.shot("two-moves")
        saved = (host.save("host-moves"), guest.save("guest-moves"))
        check("both saved lists", saved == (b"a8-b7\r\nb1-c2\r\n",) * 2, f"saved {saved}")

        # Proposals crossed: the guest's takes the place of the host's, and
        # the host accepts it.
        host.press(host.main, "ctrl+z")
        until("the host's proposal shown to the guest", lambda: T["offered"] in guest.status()[0])
        guest.shot("host-proposes")
        guest.press(guest.main, "ctrl+z")
        labels, _ = until("the guest's proposal shown to the host",
                          lambda: (lambda s: T["offered"] in s[0] and s)(host.status()))
        check("the host told of its proposal declined", labels[0] == T["declined"],
              f"the host's status line says {labels}")
        host.shot("guest-proposes")
        guest.shot("guest-proposes")
        host.press(host.main, T["accept"])
        try:
            until("the guest's proposal accepted on both boards",
                  lambda: host.board_shows(AFTER_FOX) and guest.board_shows(AFTER_FOX))
        except Failure:
            # A menu's mnemonic of the same letter takes the key first.
            opened = ", and opened a menu" if host.look()["menu"] else ""
            raise Failure(f"{T['accept']} in the host accepted nothing{opened}: boards "
                          f"host {host.seen_board}, guest {guest.seen_board}")
        check("the guest's proposal accepted on both boards", True, "")
        host.shot("accepted")
        guest.shot("accepted")
        saved = (host.save("host-accepted"), guest.save("guest-accepted"))
        check("both saved lists after the proposal", saved == (b"a8-b7\r\n",) * 2,
              f"saved {saved}")
        playing(host, guest)

        # The host killed and started again: the guest's return is refused,
        # and it joins the new game with the new code.
        host.proc.send_signal(signal.SIGKILL)
        host.proc.wait()
        log("the host was killed")
        host.start()
        code = host_game(host)
        box = until("the box of the game gone",
                    lambda: guest.window_shown("Tarnvale", T["gone"]), 30)
        check("the guest told the game is gone", bool(box), "")
        guest.shot("gone")
        guest.press(guest.windows("^Tarnvale$")[-1], "Return")
        dialog = until("the join dialog again", lambda: guest.window_shown(T["join_title"]))
        check("the join dialog filled in", dialog["fields"][:2] == [HOST_ADDRESS, PORT],
              f"its fields hold {dialog['fields']}")
        guest.shot("join-again")
        window = guest.windows(f"^{T['join_title']}$")[-1]
        guest.type(window, code)
        guest.press(window, "Return")
        playing(host, guest)
        check("the new code: both windows in the new game", True, "")
        both_boards("both boards at the new game's start", host, guest, START)
        host.shot("joined-again")
        guest.shot("joined-again")
    except Failure as failure:
        failures.append(str(failure))
        traceback.print_exc()
        for side in (host, guest):
            if side.proc and side.alive():
                side.shot("failure")
                log(f"the {side.name} shows {side.look()}")
    finally:
        for side in (host, guest):
            if side.proc and side.alive():
                side.proc.terminate()
                side.proc.wait()
    log(f"screenshots in {shots}")
    if failures:
        print("FAILURES:\n  " + "\n  ".join(failures))
        sys.exit(1)


main()
