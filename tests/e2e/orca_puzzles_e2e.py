"""Solves a puzzle in the trainer by keys while Orca runs: the task, the
judgment of a mistake, the task again after Retry, the answer to a right
move and the solution are heard. The puzzle is the one a newcomer gets
first, as the build's puzzle_pick tells it (TARNVALE_PUZZLE_PICK and
TARNVALE_PUZZLE_FILE name the tool and the file).

    orca_puzzles_e2e.py PROGRAM WORK_DIR
"""

import os
import re
import subprocess
import sys

from orca_e2e import CELL, Failure, Orca, keys, matching, menu, same, start

TASK = r"(.*\s)?(Fox|Hounds) to play and win\.?(\s.*)?"


def pick():
    got = subprocess.run([os.environ["TARNVALE_PUZZLE_PICK"], os.environ["TARNVALE_PUZZLE_FILE"],
                          "1500"], capture_output=True, text=True, check=True)
    lines = got.stdout.splitlines()
    return lines[1].split()[1:], lines[2].split()[1]


def step(orca, what, pressed, check):
    orca.settle()
    since = len(orca.lines)
    keys(orca, *pressed)
    _, line = orca.wait_for(since, check, what)
    print("  %-28s %s" % (what, line), flush=True)
    return line


def cursor(orca, since):
    """The square the cursor is on, from the last cell Orca spoke."""
    cells = [line for _, line in orca.lines[since:] if CELL.match(line)]
    if not cells:
        raise Failure("Orca spoke no cell")
    return cells[-1][:2]


def walk(orca, square):
    """Arrows to a square: one step to hear where the cursor is, then on."""
    orca.settle()
    since = len(orca.lines)
    keys(orca, "Right")
    orca.wait_for(since, lambda line: CELL.match(line) is not None, "a cell")
    at = cursor(orca, since)
    dx = ord(square[0]) - ord(at[0])
    dy = int(square[1]) - int(at[1])
    pressed = ["Right" if dx > 0 else "Left"] * abs(dx) + ["Down" if dy > 0 else "Up"] * abs(dy)
    if pressed:
        keys(orca, *pressed)


def move(orca, what, text, check):
    walk(orca, text[:2])
    step(orca, what + ": picked up", ["space"], matching(r".* picked up; .*"))
    walk(orca, text[3:])
    return step(orca, what, ["space"], check)


def main():
    program, work = sys.argv[1], sys.argv[2]
    line, wrong = pick()
    orca = Orca(os.path.join(work, "orca.log"))
    process = None
    try:
        process, said = start(program, work, orca, "en", {},
                              same("New game: fox on a8, hounds on b1, d1, f1, h1. Fox to move."))
        print("  %-28s %s" % ("the window opened", said))
        step(orca, "keyboard play on", menu("v", "Show board labels", "k"), same("a8, fox."))
        step(orca, "the task", menu("p", "Show analysis", "p"), matching(TASK))
        move(orca, "a mistake", wrong, matching(r"This lets the .*"))
        step(orca, "Retry", ["alt+r"], matching(TASK))
        answer = r"Solved!" if len(line) == 1 else r"(.*\s)?Right\. The (hounds answer|fox answers) " + \
            re.escape(line[1]) + r"\.(\s.*)?"
        move(orca, "a right move", line[0], matching(answer))
        if len(line) > 1:
            step(orca, "the solution", ["alt+s"], matching(r"(.*\s)?The solution: .*"))
    except Failure as failure:
        print("FAIL: %s" % failure)
        print("Orca spoke:")
        for _, said in orca.lines:
            print("  " + said)
        print(open(os.path.join(work, "program-en.log")).read())
        return 1
    finally:
        if process and process.poll() is None:
            process.kill()
            process.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
