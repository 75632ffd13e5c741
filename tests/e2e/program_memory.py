"""What a running program holds in its writable memory, for the end-to-end
tests that read a text no other way shows them (the host's join code)."""
import re

# The host's code as its waiting box shows it, in Qt's UTF-16: two groups
# of three digits with a no-break space between them.
CODE_TEXT = re.compile("Code: ".encode("utf-16-le") +
                       rb"((?:[0-9]\x00){3}\xa0\x00(?:[0-9]\x00){3})")


def code_of(hit):
    """The code's digits out of a hit of CODE_TEXT."""
    return hit.decode("utf-16-le").replace("\u00a0", "")


def hits(pid, pattern):
    """Every match of the pattern in the program's writable memory."""
    found = []
    with open(f"/proc/{pid}/maps") as maps, open(f"/proc/{pid}/mem", "rb", 0) as mem:
        for line in maps:
            fields = line.split()
            lo, hi = (int(x, 16) for x in fields[0].split("-"))
            # A sanitizer's shadow is huge and holds no text.
            if not fields[1].startswith("rw") or hi - lo > 1 << 28:
                continue
            try:
                mem.seek(lo)
                found += pattern.findall(mem.read(hi - lo))
            except (OSError, ValueError, OverflowError):
                continue
    return found
