"""A blind host plays a network game by keys while Orca runs; the other
player is this script, speaking the game's protocol on the loopback address.

Each step is what one side does and what Orca must speak then; every line
Orca must speak is heard once, not twice. Runs inside a network namespace
of its own (orca_e2e.sh makes it), so the host's beacons stay here.

    orca_net_e2e.py PROGRAM WORK_DIR
"""

import queue
import re
import socket
import sys
import threading
import time

from orca_e2e import Failure, Orca, keys, matching, menu, same, start

PORT = 47624
CUT = 5  # seconds the other player is gone


class Guest:
    """The other player: a raw connection that beats while it waits."""

    def __init__(self, token=None, code=None):
        self.sock = socket.create_connection(("127.0.0.1", PORT), timeout=10)
        self.lines = queue.Queue()
        self.alive = True
        threading.Thread(target=self._read, daemon=True).start()
        threading.Thread(target=self._beat, daemon=True).start()
        self.send("tarnvale 2")
        self.expect(lambda line: line == "tarnvale 2", "the greeting")
        self.send(f"rejoin {token}" if token else f"join {code}")
        welcome = self.expect(lambda line: line.startswith("welcome "), "the welcome").split()
        self.token, self.side = welcome[1], welcome[2]
        self.game = self.read_game()

    def _read(self):
        buf = b""
        while self.alive:
            try:
                chunk = self.sock.recv(65536)
            except OSError:
                break
            if not chunk:
                break
            buf += chunk
            while b"\n" in buf:
                raw, buf = buf.split(b"\n", 1)
                line = raw.decode()
                if line != "beat":
                    self.lines.put(line)

    def _beat(self):
        while self.alive:
            time.sleep(0.5)
            if self.alive:
                self.send("beat")

    def send(self, line):
        try:
            self.sock.sendall((line + "\n").encode())
        except OSError:
            pass

    def expect(self, check, what, seconds=10):
        deadline = time.monotonic() + seconds
        while True:
            try:
                line = self.lines.get(timeout=max(0.01, deadline - time.monotonic()))
            except queue.Empty:
                raise Failure(f"the other player did not receive {what}")
            if check(line):
                return line

    def read_game(self):
        head = self.expect(lambda line: line.startswith("game "), "the game")
        total = int(head.split()[5])
        lines = [head]
        moves = 0
        while moves < total:
            line = self.expect(lambda l: l.startswith("line "), "the game's lines")
            lines.append(line)
            moves += len(line.split()) - 2
        return lines

    def drop(self):
        """Gone without a word, as a cable pulled out."""
        self.alive = False
        self.sock.close()


def heard_once(orca, since, line):
    """Checks that Orca spoke this line once since the mark."""
    orca.settle()
    spoken = [said for _, said in orca.lines[since:]]
    if spoken.count(line) != 1:
        raise Failure(f"Orca spoke {line!r} {spoken.count(line)} times: {spoken!r}")


def step(orca, what, act, check, once=None):
    orca.settle()
    since = len(orca.lines)
    act()
    start_at = time.monotonic()
    at, line = orca.wait_for(since, check, what)
    print("  %-34s %5.2f s  %s" % (what, at - start_at, line), flush=True)
    if once:
        heard_once(orca, since, line)
    return line


def main():
    program, work = sys.argv[1], sys.argv[2]
    orca = Orca(work + "/orca.log")
    process = None
    try:
        process, line = start(program, work, orca, "en", {},
                              same("New game: fox on a8, hounds on b1, d1, f1, h1. Fox to move."))
        print("  %-34s       %s" % ("the window opened", line))
        orca.wait_for(0, matching(r"Board panel\..*"), "the first focus on the board")
        step(orca, "keyboard play on", lambda: keys(orca, *menu("v", "Show board labels", "k")),
             same("a8, fox."))
        # The host dialog: the side is told, and told again as it changes.
        step(orca, "the host dialog's side", lambda: keys(orca, *menu("g", "New game", "h")),
             matching(r".*Fox.*"))
        step(orca, "the side changed", lambda: keys(orca, "Down"), matching(r"Hounds.*"))
        step(orca, "and back", lambda: keys(orca, "Up"), matching(r"Fox.*"))
        # Two numbers of three digits, which a voice reads as two numbers.
        code_line = step(orca, "the code, in two groups", lambda: keys(orca, "Return"),
                         matching(r".*Code: \d{3}, \d{3}.*"))
        code = re.search(r"Code: (\d{3}), (\d{3})", code_line).expand(r"\1\2")
        # The other player joins with the code heard.
        guest = {}
        step(orca, "the other player joins",
             lambda: guest.setdefault("now", Guest(code=code)),
             same("Network game: you play the fox. Your move."), once=True)
        other = guest["now"]
        step(orca, "a move by keys", lambda: keys(orca, "space", "Right", "Up", "space"),
             same("a8-b7. Hounds to move."), once=True)
        other.expect(lambda line: line == "move 1 a8-b7", "the host's move")
        step(orca, "the other's move", lambda: other.send("move 2 b1-a2"),
             same("b1-a2. Fox to move."), once=True)
        step(orca, "the other's proposal", lambda: other.send("propose 1 2 goto 1"),
             same("The other player proposes to take back b1-a2. Alt+A to accept, Alt+D to "
                  "decline."), once=True)
        # An accepted proposal goes along the game's line, as a jump does.
        step(orca, "accepted by keys", lambda: keys(orca, "alt+a"),
             same("Board after move 1, a8-b7. Hounds to move."), once=True)
        other.expect(lambda line: line == "accept 1", "the acceptance")
        step(orca, "one's own proposal", lambda: keys(orca, "u"),
             same("You proposed to take back a8-b7. Waiting for the answer... Alt+W to "
                  "withdraw it."), once=True)
        proposal = other.expect(lambda line: line.startswith("propose "), "the proposal").split()
        step(orca, "declined by the other", lambda: other.send(f"decline {proposal[1]}"),
             same("The other player declined your proposal."), once=True)
        step(orca, "the line cut", other.drop,
             matching(r"Waiting for the other player to come back\.\.\. .* code \d{3}, \d{3}\."),
             once=True)
        time.sleep(CUT)
        back = {}

        def rejoin():
            # Back with the token; each side sends its game, and they agree.
            returned = back.setdefault("now", Guest(token=other.token))
            for line in returned.game:
                returned.send(line)

        step(orca, "back after the cut", rejoin,
             same("The other player is back. Network game: you play the fox. The other "
                  "player's move."), once=True)
        returned = back["now"]
        step(orca, "the other leaves", lambda: returned.send("bye quit"),
             matching(r".*The other player has left the network game\..*"))
    except Failure as failure:
        print("FAIL: %s" % failure)
        print("Orca spoke:")
        for _, line in orca.lines:
            print("  " + line)
        return 1
    finally:
        if process and process.poll() is None:
            process.kill()
            process.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
