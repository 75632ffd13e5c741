#!/usr/bin/env python3
"""A hostile peer against the real program: as a host the program joins, it
sends a table of bad inputs, one connection each, and checks that the
program ends that connection with the breach's name, still answers (it
joins again for the next case, and shows why the last one ended), and keeps
its memory bounded. As a guest at the program's door, it tries wrong codes.
Runs inside a network namespace of its own with only the loopback address.
   hostile_peer.py PROGRAM_PID   (the program runs in DISPLAY)"""
import os, socket, subprocess, sys, time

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
        # A search may also list the main window, whatever the name.
        found = [w for w in found if w != main]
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
        if greeting[:2] != ["tarnvale 1", "join " + CODE]:
            failures.append(f"{case}: greeted with {greeting}")
            return
        # The program plays the hounds; the fox moves first on a new game.
        conn.sendall(b"tarnvale 1\nwelcome " + b"0" * 32 + b" hounds\ngame 0 0 fox 0 0\n")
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
        c.sendall(b"tarnvale 1\njoin 000000\njoin 000001\njoin 000002\n")
        lines = read_lines(c, 4)
    ok = lines == ["tarnvale 1", "wrong 2", "wrong 1", "bye wrong-code"]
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


main = main_window()
if not main:
    sys.exit("the program's window did not appear")
baseline = rss_kib()

# The program hosts on the default port: the namespace is this test's own.
PORT = 47624
def listening():
    return f":{PORT} " in subprocess.run(["ss", "-ltn"], capture_output=True, text=True).stdout


def host():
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

grown = rss_kib() - baseline
print(f"VmRSS over the whole run: {grown:+d} KiB; the program is "
      f"{'running' if os.path.exists(f'/proc/{pid}') else 'GONE'}")
if bounded and grown > 40 * 1024:
    failures.append(f"memory grew by {grown} KiB over the run")
if failures:
    print("FAILURES:\n  " + "\n  ".join(failures))
    sys.exit(1)
