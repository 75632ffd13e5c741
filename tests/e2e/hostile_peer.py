#!/usr/bin/env python3
"""A hostile peer against the real program: as a host the program joins, it
sends a table of bad inputs, one connection each, and checks that the
program ends that connection with the breach's name, still answers (it
joins again for the next case, and shows why the last one ended), and keeps
its memory bounded. As a guest at the program's door, it tries wrong codes.
Runs inside a network namespace of its own with only the loopback address.
   hostile_peer.py PROGRAM_PID   (the program runs in DISPLAY)"""
import os, re, socket, subprocess, sys, threading, time

import program_memory

pid = int(sys.argv[1])
CODE = "123456"
failures = []
# Under a sanitizer the figures are shown, not bounded.
bounded = not os.environ.get("HOSTILE_RSS_UNBOUNDED")


def rss_kib():
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


def xdo(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()


def wait_window(name, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = xdo("search", "--onlyvisible", "--pid", str(pid), "--name", name)
        # A search may also list other windows of the program, whatever their
        # names (the main window, the waiting box): their names must match too.
        found = [w for w in found if w != main and re.search(name, " ".join(xdo("getwindowname", w)))]
        if found:
            return found[-1]
        time.sleep(0.05)
    return None


def main_window():
    deadline = time.time() + 10
    while time.time() < deadline:
        found = xdo("search", "--onlyvisible", "--pid", str(pid), "--name", "^Tarnvale V")
        if found:
            return found[0]
        time.sleep(0.05)
    return None


def press(window, *keys):
    xdo("windowfocus", "--sync", window)
    xdo("key", "--clearmodifiers", *keys)


def close_boxes():
    # The box that tells why a game ended: its window answers the key.
    for _ in range(3):
        box = xdo("search", "--onlyvisible", "--pid", str(pid), "--name", "^Tarnvale$")
        boxes = [w for w in box if w != main]
        if not boxes:
            return True
        press(boxes[0], "Return")
        time.sleep(0.1)
    return False


def answer_box(seconds=5):
    """Waits for a box to open, and answers it."""
    return bool(wait_window("^Tarnvale$", seconds)) and close_boxes()


def start_join(port):
    press(main, "alt+g")
    time.sleep(0.2)
    xdo("key", "j")
    dialog = wait_window("^Join a network game$")
    if not dialog:
        return False
    xdo("windowfocus", "--sync", dialog)
    xdo("type", "--delay", "5", "127.0.0.1")
    xdo("key", "Tab", "ctrl+a")
    xdo("type", "--delay", "5", str(port))
    xdo("key", "Tab")
    xdo("type", "--delay", "5", CODE)
    xdo("key", "Return")
    return True


def read_lines(conn, count, seconds=5):
    conn.settimeout(seconds)
    data = b""
    while data.count(b"\n") < count:
        chunk = conn.recv(4096)
        if not chunk:
            break
        data += chunk
    return data.decode("utf-8", "replace").splitlines()


def heard_bye(conn, seconds=10):
    """The bye the program sends, or None when it closed without one; the
    connection must close with it."""
    conn.settimeout(seconds)
    data = b""
    try:
        while True:
            chunk = conn.recv(65536)
            if not chunk:
                break
            data += chunk
    except (socket.timeout, ConnectionResetError):
        pass
    for line in data.decode("utf-8", "replace").splitlines():
        if line.startswith("bye "):
            return line[4:]
    return None


def as_host(server, case, send, expected, seconds=10):
    if not start_join(server.getsockname()[1]):
        failures.append(f"{case}: the join dialog did not open")
        return
    server.settimeout(10)
    try:
        conn, _ = server.accept()
    except socket.timeout:
        failures.append(f"{case}: the program did not connect")
        return
    with conn:
        greeting = read_lines(conn, 2)
        if greeting[:2] != ["tarnvale 2", "join " + CODE]:
            failures.append(f"{case}: greeted with {greeting}")
            return
        # The program plays the hounds; the fox moves first on a new game.
        conn.sendall(b"tarnvale 2\nwelcome " + b"0" * 32 + b" hounds\ngame 0 0 fox 0 0\n")
        time.sleep(0.3)
        before = rss_kib()
        t0 = time.time()
        try:
            send(conn)
        except (BrokenPipeError, ConnectionResetError):
            pass
        bye = heard_bye(conn, seconds)
        took = time.time() - t0
    answered = close_boxes()
    grown = rss_kib() - before
    ok = bye == expected and answered
    print(f"{case:<28} bye {str(bye):<14} {took:5.2f} s  VmRSS {grown:+6d} KiB  "
          f"{'ok' if ok else 'FAIL'}")
    if not ok:
        failures.append(f"{case}: bye {bye}, expected {expected}, box answered {answered}")
    if bounded and grown > 20 * 1024:
        failures.append(f"{case}: memory grew by {grown} KiB")


def flood(conn):
    conn.sendall(b"beat\n" * 5000)


CASES = [
    ("an over-long line", lambda c: c.sendall(b"x" * 600), "too-long"),
    ("bytes that are not UTF-8", lambda c: c.sendall(b"move 1 \xff\xfe-a2\n"), "not-utf8"),
    ("an unknown message", lambda c: c.sendall(b"dance\n"), "unknown"),
    ("a move of the other side", lambda c: c.sendall(b"move 1 b1-a2\n"), "not-your-side"),
    ("a move out of turn", lambda c: c.sendall(b"move 1 a8-b7\nmove 2 b7-c6\n"), "not-your-turn"),
    ("an illegal move", lambda c: c.sendall(b"move 1 a8-a6\n"), "illegal"),
    ("a number out of order", lambda c: c.sendall(b"move 3 a8-b7\n"), "out-of-order"),
    ("a flood of lines", flood, "flood"),
]
def silent_at_door(port, case, trickle, results):
    """A connection that greets nothing in time is closed at the door (10 s)."""
    t0 = time.time()
    with socket.create_connection(("127.0.0.1", port), timeout=15) as c:
        if trickle:
            # Bytes that never make a line are no sign of life.
            c.settimeout(1)
            for _ in range(14):
                try:
                    c.sendall(b"t")
                    if c.recv(4096):
                        break
                except socket.timeout:
                    continue
                except (BrokenPipeError, ConnectionResetError):
                    break
            c.settimeout(5)
        bye = heard_bye(c, 15)
    results.append((case, bye, time.time() - t0))


def door(port):
    """Wrong codes and silent connections at the program's door, while it hosts."""
    import threading
    results = []
    silent = [threading.Thread(target=silent_at_door, args=(port, case, trickle, results))
              for case, trickle in (("a connection that says nothing", False),
                                    ("a byte a second", True))]
    for t in silent:
        t.start()
    with socket.create_connection(("127.0.0.1", port), timeout=5) as c:
        c.sendall(b"tarnvale 2\njoin 000000\njoin 000001\njoin 000002\n")
        lines = read_lines(c, 4)
    ok = lines == ["tarnvale 2", "wrong 2", "wrong 1", "bye wrong-code"]
    print(f"{'three wrong codes':<28} {lines[1:]}  {'ok' if ok else 'FAIL'}")
    if not ok:
        failures.append(f"wrong codes: {lines}")
    for t in silent:
        t.join()
    for case, bye, took in results:
        ok = bye == "timeout"
        print(f"{case:<28} bye {str(bye):<14} {took:5.2f} s  {'ok' if ok else 'FAIL'}")
        if not ok:
            failures.append(f"{case}: bye {bye}")


# --- The cases below read the program's state through its connections and
# windows; what a label shows (the host's code) is read from its memory, as
# no other way to a label's text runs in this namespace without a bus.

CODE_TEXT = program_memory.CODE_TEXT


def memory_hits(pattern):
    """Every match of the pattern in the program's writable memory."""
    return program_memory.hits(pid, pattern)


class Peer:
    """A raw connection read a line at a time, heartbeats skipped."""

    def __init__(self, sock):
        self.sock = sock
        self.buf = b""

    @classmethod
    def dial(cls, port=None):
        return cls(socket.create_connection(("127.0.0.1", port or PORT), timeout=5))

    def send(self, text):
        self.sock.sendall(text.encode())

    def line(self, seconds=5):
        deadline = time.time() + seconds
        while True:
            while b"\n" in self.buf:
                raw, self.buf = self.buf.split(b"\n", 1)
                text = raw.decode("utf-8", "replace")
                if text != "beat":
                    return text
            left = deadline - time.time()
            if left <= 0:
                return None
            self.sock.settimeout(left)
            try:
                chunk = self.sock.recv(65536)
            except (socket.timeout, ConnectionResetError):
                return None
            if not chunk:
                return None
            self.buf += chunk

    def game(self):
        """A `game` and its lines: (its header's fields, its moves)."""
        head = self.line()
        if not head or not head.startswith("game "):
            return head, None
        fields = head.split()[1:]
        moves = []
        while len(moves) < int(fields[4]):
            line = self.line()
            if not line or not line.startswith("line "):
                return fields, None
            moves += line.split()[2:]
        return fields, moves

    def bye(self, seconds=10):
        while True:
            line = self.line(seconds)
            if line is None or line.startswith("bye "):
                return line and line[4:]

    def close(self):
        self.sock.close()


def game_text(change, fox, first, played, moves):
    text = f"game {change} {fox} {first} {played} {len(moves)}\n"
    for i in range(0, len(moves), 64):
        text += f"line {i + 1} " + " ".join(moves[i:i + 64]) + "\n"
    return text


def host_game(hounds=False):
    """Hosts from the menu; the code candidates that the new label brought."""
    before = set(memory_hits(CODE_TEXT))
    if not host(hounds):
        return []
    deadline = time.time() + 5
    while time.time() < deadline:
        new = set(memory_hits(CODE_TEXT)) - before
        if new:
            return sorted(program_memory.code_of(c) for c in new)
        time.sleep(0.1)
    return []


def join_program(codes):
    """A raw guest let in with the code: (peer, token, side, game fields, moves)."""
    for at in range(0, len(codes), 2):
        peer = Peer.dial()
        peer.send("tarnvale 2\n")
        if peer.line() != "tarnvale 2":
            break
        for code in codes[at:at + 2]:
            peer.send(f"join {code}\n")
            reply = (peer.line() or "").split()
            if reply[:1] == ["welcome"]:
                fields, moves = peer.game()
                return peer, reply[1], reply[2], fields, moves
        peer.close()
    return None


def rejoin_program(token):
    peer = Peer.dial()
    peer.send(f"tarnvale 2\nrejoin {token}\n")
    if peer.line() != "tarnvale 2" or (peer.line() or "").split()[:2] != ["welcome", token]:
        return None, None, None
    fields, moves = peer.game()
    return peer, fields, moves


def report(case, ok, said, what):
    print(f"{case:<44} {said:<24} {'ok' if ok else 'FAIL ' + what}")
    if not ok:
        failures.append(f"{case}: {what}")


# A returning guest's forged game, made from the game the program sent on
# the return (its change, fox column, first mover and moves); the program
# plays the hounds, its guest the fox.
FORGED_RETURNS = [
    ("a hound's move, the host's side",
     lambda c, f, m: game_text(c + 1, f, "fox", len(m) + 1, m + ["b1-a2"]), "games-differ"),
    ("a hound's jump of four rows",
     lambda c, f, m: game_text(c + 1, f, "fox", len(m) + 1, m + ["b1-f5"]), "games-differ"),
    ("the same moves, far ahead",
     lambda c, f, m: game_text(50, f, "fox", len(m), m), "games-differ"),
    ("another game at the same change",
     lambda c, f, m: game_text(c, f, "fox", 1, ["b1-a2"]), "games-differ"),
    ("a line that cannot be replayed",
     lambda c, f, m: game_text(c + 1, f, "fox", len(m) + 1, m + ["c3-d4"]), "illegal"),
]


def forged_returns():
    """The program hosts; its guest moves, drops, and comes back with a
    game it could not have: the program ends the game and keeps its own,
    which the next host of it sends to the next guest."""
    kept = None
    for case, forge, expected in FORGED_RETURNS:
        case = "returning with " + case
        joined = join_program(host_game(hounds=True))
        if not joined:
            return report(case, False, "not let in", "the program did not let its guest in")
        peer, token, side, fields, moves = joined
        if kept is None:
            # The fox moves first in the window's options: the guest's move.
            first = f"{chr(97 + int(fields[1]))}8-{chr(98 + int(fields[1]))}7"
            peer.send(f"move 1 {first}\n")
            kept = [first]
        elif moves != kept:
            report(case, False, f"game {moves}", f"the last forged game changed the game to {moves}")
        peer.close()
        back, fields, moves = rejoin_program(token)
        if not back or moves != kept:
            peer.close()
            return report(case, False, f"game {moves}", f"on the return the program sent {moves}")
        back.send(forge(int(fields[0]), int(fields[1]), moves))
        bye = back.bye()
        back.close()
        report(case, bye == expected and answer_box(), f"bye {bye}",
               f"bye {bye}, expected {expected}, or its box did not close")
    joined = join_program(host_game(hounds=True))
    ok = bool(joined) and joined[4] == kept
    report("the game after the forged returns", ok, f"game {joined and joined[4]}",
           f"the program's game became {joined and joined[4]}")
    if joined:
        joined[0].send("bye quit\n")
        joined[0].close()
        answer_box()


def fake_host(server):
    """The program joins this script's listener: the peer at its greeting."""
    if not start_join(server.getsockname()[1]):
        return None
    server.settimeout(10)
    try:
        peer = Peer(server.accept()[0])
    except socket.timeout:
        return None
    return peer if [peer.line(), peer.line()] == ["tarnvale 2", "join " + CODE] else None


def keyboard_move(*keys):
    # View > Keyboard play, switched on, puts the cursor on the fox; the
    # arrows walk it, Space picks a piece up and puts it down.
    press(main, "alt+v")
    time.sleep(0.3)
    xdo("key", "k")
    time.sleep(0.3)
    press(main, "space", *keys, "space")
    press(main, "alt+v")
    time.sleep(0.3)
    xdo("key", "k")


TOKEN = "5" * 32
HOUNDS_FIRST = ["b1-c2", "a8-b7", "d1-e2"]
# The fox runs home past the hounds: a fox's win, if the program took it.
FOX_RUNS = ["b7-a6", "h1-g2", "a6-b5", "g2-h3", "b5-a4", "h3-g4",
            "a4-b3", "g4-h5", "b3-a2", "h5-g6", "a2-b1", "g6-h7"]


def forged_host_game(server):
    """The program as guest plays moves with this host, loses the line,
    comes back, and is sent a game of twelve new moves, its own fox's
    among them: it must refuse it, and show no winner."""
    case = "a host's game with the guest's moves"
    peer = fake_host(server)
    if not peer:
        return report(case, False, "", "the program did not join")
    peer.send(f"tarnvale 2\nwelcome {TOKEN} fox\ngame 0 0 hounds 0 0\nmove 1 {HOUNDS_FIRST[0]}\n")
    time.sleep(0.3)
    keyboard_move("Right", "Up")
    moved = peer.line()
    peer.send(f"move 3 {HOUNDS_FIRST[2]}\n")
    time.sleep(0.2)
    peer.close()
    server.settimeout(10)
    try:
        back = Peer(server.accept()[0])
    except socket.timeout:
        answer_boxes()
        return report(case, False, "", f"the program did not come back; it moved {moved}")
    said = [back.line(), back.line()]
    back.send(f"tarnvale 2\nwelcome {TOKEN} fox\n")
    fields, moves = back.game()
    if moved != "move 2 a8-b7" or said != ["tarnvale 2", "rejoin " + TOKEN] or moves != HOUNDS_FIRST:
        back.close()
        return report(case, False, "", f"moved {moved}, came back with {said}, game {moves}")
    back.send(game_text(15, 0, "hounds", 15, HOUNDS_FIRST + FOX_RUNS))
    bye = back.bye()
    back.close()
    # One box, the breach's; a winner's would come before or after it.
    ok = bye == "games-differ" and answer_box() and not wait_window("^Tarnvale$", 1)
    report(case, ok, f"bye {bye}", f"bye {bye}, or a box more or less than the breach's")


def retype_dialogs():
    return len([w for w in xdo("search", "--onlyvisible", "--pid", str(pid),
                               "--name", "^Joining a network game$") if w != main])


def wrong_flood(peer):
    """One code, twenty refusals: one retype dialog, then the breach."""
    peer.send("tarnvale 2\nwrong 2\n")
    deadline = time.time() + 5
    # The dialog that waits for the host, and the one to retype the code.
    while retype_dialogs() < 2 and time.time() < deadline:
        time.sleep(0.05)
    seen = retype_dialogs()
    peer.send("wrong 2\n" * 19)
    for _ in range(10):
        seen = max(seen, retype_dialogs())
        time.sleep(0.05)
    return seen == 2


GUEST_DOOR_CASES = [
    ("twenty wrongs to one code", wrong_flood, "unexpected"),
    ("a welcome with no greeting",
     lambda p: p.send(f"welcome {TOKEN} fox\n") or True, "unexpected"),
    ("a wrong with no greeting", lambda p: p.send("wrong 2\n") or True, "unexpected"),
    ("two greetings", lambda p: p.send("tarnvale 2\ntarnvale 2\n") or True, "unexpected"),
]


def guest_door(server):
    for case, send, expected in GUEST_DOOR_CASES:
        peer = fake_host(server)
        if not peer:
            report(case, False, "", "the program did not join")
            continue
        shown = send(peer)
        bye = peer.bye()
        peer.close()
        ok = shown and bye == expected and answer_box()
        report(case, ok, f"bye {bye}", f"bye {bye}, dialogs as they should be: {shown}")
        if not wait_gone():
            failures.append(f"{case}: the retype dialog stayed open")


def wait_gone():
    deadline = time.time() + 3
    while retype_dialogs() and time.time() < deadline:
        time.sleep(0.05)
    return not retype_dialogs()


# The fox shuttles in its corner while a hound comes: its next move traps it.
HOUNDS_WIN_NEXT = ["a8-b7", "b1-c2", "b7-a8", "c2-b3", "a8-b7", "b3-c4",
                   "b7-a8", "c4-b5", "a8-b7", "b5-c6", "b7-a8"]
WIN_THEN_GONE = [
    # how the guest leaves, what the program shows once the win is answered
    ("the guest says bye", "bye quit\n", True),
    ("the guest's line drops", "", False),
]


def win_then_gone(server):
    """The program hosts a game that the guest's move wins; the guest goes
    while the winner's box is open, and the box is answered after."""
    for case, leave, told in WIN_THEN_GONE:
        case = "a win, then " + case
        # The window takes a game one move from the hounds' win from a host.
        peer = fake_host(server)
        if not peer:
            return report(case, False, "", "the program did not join")
        peer.send(f"tarnvale 2\nwelcome {TOKEN} fox\n" +
                  game_text(0, 0, "fox", len(HOUNDS_WIN_NEXT), HOUNDS_WIN_NEXT) + "bye quit\n")
        peer.close()
        answer_box()
        joined = join_program(host_game())
        if not joined or joined[4] != HOUNDS_WIN_NEXT:
            return report(case, False, "", f"the program hosted {joined and joined[4]}")
        peer, token = joined[0], joined[1]
        peer.send(f"move {len(HOUNDS_WIN_NEXT) + 1} c6-b7\n")
        won = wait_window("^Tarnvale$")
        if leave:
            peer.send(leave)
        peer.close()
        # The box of why the game ended may open over the winner's.
        time.sleep(0.5)
        answered = answer_boxes()
        if told:
            ok = bool(won) and answered == 2
            said = f"{answered} boxes"
        else:
            # The host keeps the game for its guest: no box, and the return.
            back, fields, moves = rejoin_program(token)
            ok = bool(won) and answered == 1 and moves == HOUNDS_WIN_NEXT + ["c6-b7"]
            said = f"{answered} box, back to {moves and len(moves)} moves"
            if back:
                back.send("bye quit\n")
                back.close()
                ok = answer_box() and ok
        report(case, ok and alive(), said, f"win box {won}, answered {answered}, then {said}")


def answer_boxes():
    """Answers the boxes one by one as they come; how many there were."""
    count = 0
    while count < 4:
        box = wait_window("^Tarnvale$", 1)
        if not box:
            break
        press(box, "Return")
        count += 1
        deadline = time.time() + 2
        while box in xdo("search", "--onlyvisible", "--pid", str(pid), "--name", "^Tarnvale$"):
            if time.time() > deadline:
                return -count
            time.sleep(0.05)
    return count


def alive():
    return os.path.exists(f"/proc/{pid}") and open(f"/proc/{pid}/stat").read().split()[2] != "Z"


def closed_while_boxed():
    """Ten wrong codes over connections of two tries each close the joins:
    the box opens, the connections go, then the box is answered."""
    case = "joins closed, the box answered late"
    codes = host_game()
    wrong = [c for c in ("000000", "000001") if c not in codes]
    if len(wrong) < 2:
        wrong = ["999998", "999999"]
    peers, heard = [], []
    for n in range(5):
        if n == 4:
            # At most four wait at the door: one goes first.
            peers.pop(0).close()
            time.sleep(0.2)
        peer = Peer.dial()
        peer.send(f"tarnvale 2\njoin {wrong[0]}\njoin {wrong[1]}\n")
        heard += [peer.line(), peer.line(), peer.line()]
        peers.append(peer)
    box = wait_window("^Tarnvale$")
    for peer in peers:
        peer.close()
    time.sleep(0.5)
    # The box holds the event loop; the door still answers, closed.
    late = join_program(codes)
    peer = Peer.dial()
    peer.send(f"tarnvale 2\njoin {codes[0] if codes else '000000'}\n")
    refused = [peer.line(), peer.bye()]
    peer.close()
    answered = answer_boxes() if box else 0
    expected = ["tarnvale 2", "wrong 2", "wrong 1"] * 4 + ["tarnvale 2", "wrong 2", "bye closed"]
    ok = heard == expected and late is None and refused == ["tarnvale 2", "closed"] and answered >= 1
    report(case, ok and alive(), f"then {refused[1]}", f"heard {heard}, box {box}, answered {answered}, late join {late}, then {refused}")
    waiting = wait_window("^Hosting a network game$")
    if waiting:
        press(waiting, "Escape")
    time.sleep(0.3)
    close_boxes()


GROUP = ("239.255.76.84", 47625)


def beacon_socket():
    b = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    # The namespace's loopback, and nowhere else.
    b.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_IF, socket.inet_aton("127.0.0.1"))
    b.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_TTL, 1)
    b.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_LOOP, 1)
    return b


def cpu_seconds():
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def listed(name, address="127.0.0.1"):
    return re.compile(re.escape(f"{name} ({address}, port ".encode("utf-16-le")) +
                      rb"((?:[0-9]\x00)+)")


def beacon_flood(server):
    """The join dialog open under a flood of beacons of many ports from
    one address: it keeps answering, parses few, and lists names as sent."""
    press(main, "alt+g")
    time.sleep(0.2)
    xdo("key", "j")
    dialog = wait_window("^Join a network game$")
    if not dialog:
        return report("a flood of beacons", False, "", "the join dialog did not open")
    tag = f"{os.getpid()}x{int(time.time())}"
    sender = beacon_socket()
    names = {"literal": "marker-%1-%2", "nel": f"c1{tag}\u0085", "csi": f"c1{tag}\u009b"}
    # From an address of their own, which the flood's quota leaves alone.
    marker = beacon_socket()
    marker.bind(("127.0.0.2", 0))
    for n, name in enumerate(names.values()):
        marker.sendto(f"tarnvale-beacon 1 {40001 + n} fox {name}".encode(), GROUP)
    time.sleep(0.5)
    hits = {k: bool(memory_hits(listed(v, "127.0.0.2"))) for k, v in names.items()}
    substituted = memory_hits(listed("marker-127.0.0.2-40001", "127.0.0.2"))
    rate, seconds = 10000, 5
    cpu0, wall0 = cpu_seconds(), time.time()
    joined_after = None
    for tick in range(rate * seconds // 100):
        for k in range(100):
            port = (tick * 100 + k) % 65535 + 1
            sender.sendto(f"tarnvale-beacon 1 {port} hounds flood{tag}".encode(), GROUP)
        if tick == rate * seconds // 200:
            # Half way: the dialog takes a join typed into it.
            xdo("windowfocus", "--sync", dialog)
            xdo("type", "--delay", "5", "127.0.0.1")
            xdo("key", "Tab", "ctrl+a")
            xdo("type", "--delay", "5", str(server.getsockname()[1]))
            xdo("key", "Tab")
            xdo("type", "--delay", "5", CODE)
            typed = time.time()
            xdo("key", "Return")
        time.sleep(max(0, wall0 + (tick + 1) / 100 - time.time()))
    cpu, wall = cpu_seconds() - cpu0, time.time() - wall0
    server.settimeout(5)
    try:
        peer = Peer(server.accept()[0])
        joined_after = time.time() - typed
        peer.send("tarnvale 2\nbye busy\n")
        peer.close()
    except socket.timeout:
        pass
    answer_box()
    parsed = {p for p in memory_hits(listed("flood" + tag))}
    ok = joined_after is not None and cpu < 0.5 * wall
    report("a flood of beacons: the dialog answers", ok,
           f"cpu {cpu:.1f} s of {wall:.1f} s",
           f"the join was taken {joined_after} s after the flood's end, cpu {cpu:.1f} s in {wall:.1f} s")
    # A text is made only for a beacon parsed: eight a second from an address.
    bound = 8 * (seconds + 2)
    report("a flood of beacons: few parsed", len(parsed) <= bound, f"{len(parsed)} texts",
           f"{len(parsed)} flood beacons made a text, at most {bound} may")
    report("a beacon name with %1 and %2", hits["literal"] and not substituted,
           "listed as sent", "not listed as it was sent")
    report("beacon names with C1 controls", not hits["nel"] and not hits["csi"], "not listed",
           f"listed: {hits}")

main = main_window()
if not main:
    sys.exit("the program's window did not appear")
baseline = rss_kib()

# The program hosts on the default port: the namespace is this test's own.
PORT = 47624
def listening():
    return f":{PORT} " in subprocess.run(["ss", "-ltn"], capture_output=True, text=True).stdout


def host(hounds=False):
    # Keys sent while a window is still being mapped can be lost: try again.
    for _ in range(3):
        dialog = wait_window("^Host a network game$", 1)
        if not dialog:
            press(main, "alt+g")
            time.sleep(0.3)
            xdo("key", "h")
            dialog = wait_window("^Host a network game$", 5)
        if dialog:
            # Its OK button is the default once the dialog has the keyboard.
            time.sleep(0.3)
            if hounds:
                press(dialog, "Down")
            press(dialog, "Return")
        deadline = time.time() + 3
        while time.time() < deadline:
            if listening():
                return True
            time.sleep(0.05)
    return False


if not host():
    sys.exit("the program did not host")
door(PORT)
press(wait_window("^Hosting a network game$"), "Escape")
time.sleep(0.3)
close_boxes()

server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", 0))
server.listen(4)
for case, send, expected in CASES:
    as_host(server, case, send, expected)

forged_returns()
forged_host_game(server)
guest_door(server)
win_then_gone(server)
closed_while_boxed()
beacon_flood(server)
if not alive():
    failures.append("the program ended")

grown = rss_kib() - baseline
print(f"VmRSS over the whole run: {grown:+d} KiB; the program is "
      f"{'running' if os.path.exists(f'/proc/{pid}') else 'GONE'}")
if bounded and grown > 40 * 1024:
    failures.append(f"memory grew by {grown} KiB over the run")
if failures:
    print("FAILURES:\n  " + "\n  ".join(failures))
    sys.exit(1)
