/*
 * Builds the rules and key help as one string from a fixed table of hand-wrapped lines, joined by
 * newlines with none after the last.
 */
#include "help_text.h"

#include <QStringList>

namespace tarnvale {

QString HelpText() {
  // The array takes its length from its entries and the loop below follows it, so lines can be
  // added or removed without changing a count. An empty entry gives a blank line: the title is
  // followed by two newlines and then "This board lets you explore strategies".
  static const char* const Lines[] = {
      "Tarnvale: the fox and the hounds",
      "",
      "This board lets you explore strategies",
      "for one of the oldest pursuit games.",
      "Play both sides yourself, or play a",
      "friend who shares your mouse.",
      "",
      "The fox seems to have a big advantage.",
      "If you find a winning strategy for the",
      "hounds, please let us know how it goes!",
      "",
      "Pieces are played by drag and drop.",
      "",
      "To undo a move, press the U key or the",
      "Undo button. To redo a move you took",
      "back, press the R key or the Redo button.",
      "",
      "Boards can be saved with the Save button",
      "and later restored with the Load button.",
      "",
      "The rules, as found in traditional",
      "board game collections",
      "----------------------------------------",
      "",
      "The game is played on an 8 x 8",
      "checkerboard. Only the dark squares",
      "are used.",
      "",
      "The four hounds start on the dark",
      "squares of one edge of the board. The",
      "fox starts on any dark square of the",
      "opposite edge.",
      "",
      "The fox tries to reach one of the",
      "hounds' starting squares; the hounds",
      "try to stop it.",
      "",
      "Hounds move one square diagonally",
      "forward. The fox moves one square",
      "diagonally, forward or backward.",
      "",
      "There is no jumping, no promotion and",
      "no removal of pieces.",
      "",
      "The fox moves first. On their turn the",
      "hounds move one hound.",
      "",
      "The fox loses when hounds occupy every",
      "square it could move to.",
  };
  QStringList text;
  // Each byte becomes one character here, so the entries must stay within Latin-1; an accented
  // letter stored as UTF-8 would show as two characters.
  for (const char* line : Lines) text << QString::fromLatin1(line);
  return text.join('\n');
}

}  // namespace tarnvale
