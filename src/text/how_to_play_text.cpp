/*
 * Builds the whole help page as one plain-text string from a fixed table of English source lines.
 * Each call walks the table in order, translates the lines that have text, passes blank ones
 * through untouched, and joins everything with newlines. The table holds only the English keys, so
 * the language is settled when HowToPlayText is called, not when the table is set up. The
 * translation context is spelled out in every marker and again in the lookup, and the two must
 * stay identical, or the lookup finds no translation and the English text appears.
 */
#include "how_to_play_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace tarnvale {

// The page is built afresh on each call and returned by value, with nothing translated kept
// between calls. A caller that wants the page in a newly installed language therefore has to call
// again; a string fetched earlier keeps its old wording. With no translator installed, or no entry
// for a line, QCoreApplication::translate returns the source text, so a partly translated page
// mixes languages line by line instead of losing lines. No arguments are filled in afterwards, so
// a placeholder such as %1 put into a line would be shown as it stands.
QString HowToPlayText() {
  // QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it as plain English here.
  // That English is also the lookup key, so rewording a line, even by a comma, parts it from its
  // existing translation. Neighbouring literals without a comma between them merge: this is how
  // one paragraph spans several source lines, but a comma forgotten between two entries would fuse
  // them silently too. Ports, shortcuts and timings are written out in the prose and must be
  // edited by hand when the program changes. The redo line has two wordings, one per platform, and
  // each needs its own translation.
  static const char* const Lines[] = {
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "How to play Tarnvale"),
      "",
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "THE RULES"),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "The game is played on an 8 x 8 checkerboard. Only the dark squares are used."),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "The four hounds start on the dark squares of one edge of the board. The fox "
          "starts on any dark square of the opposite edge: choose its column under "
          "Initial Fox column."),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "The fox tries to reach one of the hounds' starting squares; the hounds try to "
          "stop it. The fox wins as soon as no hound stands on a row above it."),
      "",
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText",
                        "Hounds move one square diagonally forward. The fox moves one square "
                        "diagonally, forward or backward. There is no jumping, no promotion and no "
                        "removal of pieces."),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "The fox moves first unless First Move says Hounds; then the sides take turns. "
          "On their turn the hounds move one hound."),
      "",
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText",
                        "The fox loses when hounds occupy every square it could move to."),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "A won position is announced and counted in the tallies at the bottom left. "
          "Nothing is locked: you can play on or take moves back. If the hounds are left "
          "without a move while nobody has won, the game says so: take a move back or "
          "start a new game."),
      "",
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "PLAYING WITH THE MOUSE"),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "Drag a piece of the side to move onto a square. The board takes it only on a "
          "legal square; the pointer shows whether it would. Escape, or leaving the "
          "window, cancels a drag."),
      "",
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "PLAYING WITH THE KEYS"),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "Switch on View > Keyboard play. On the board the arrow keys move the blue "
          "cursor, Space picks up the piece under it and Space again puts it down on "
          "the cursor's square; Escape puts it back. A refused key flashes the cursor "
          "red."),
      "",
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "PLAYING WITH A SCREEN READER"),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "The board is a table of 64 squares, each read with what stands on it, for "
          "example \"e8, fox\", \"c2, hound\" or \"d5, empty\"; light squares, where no "
          "piece can go, are read as light squares. With Keyboard play on, the reader "
          "follows the cursor square by square. Space on a piece says where it can "
          "move; every move, whoever made it, is read with the side to move next, and "
          "so are a take-back, a new game, a win and the reason a key was refused. A "
          "load is read once, at its end. In the move list, Ctrl+Enter on a line "
          "rewinds as a click does. Play > Hint reads the best move. In the game "
          "review, the summary is read with the table of moves, and a row chosen "
          "there is read as where the board now stands."),
      "",
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText",
                        "Ctrl+I (Help > Where am I) reads whose turn it is, the tallies and the "
                        "last move, wherever the focus is."),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "On the board, P reads where the pieces are. With Keyboard play on, Shift and "
          "Left or Right read the cursor's rank, Shift and Up or Down its file. "
          "Ctrl+Shift+A (Play > Tell the analysis) reads who wins from here with best "
          "play, and while the analysis is shown it is read after every move."),
      "",
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "THE MOVE LIST"),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "Every move is written into the list on the right, for example b1-a2. Click a "
          "line, or press Ctrl+Enter on it, to rewind the game, one move every half "
          "second, to just before that move; click another line to change where it "
          "stops, and press Escape or make a move to stop it where it is."),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "Undo (the U key or Ctrl+Z) takes the newest move back; Redo (the R key or "
          "Ctrl+Shift+Z) makes it again. Save current board writes the list to a text "
          "file; Load saved board replays one onto a new game."),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "Game > Set up a position puts the pieces anywhere for a new game, and shows who "
          "wins from there with best play. Edit > Copy position (FEN) and Paste position "
          "(FEN), and Game > Export game (PGN) and Import game (PGN), exchange positions "
          "and games with other programs; a game begun in a set-up position is saved "
          "this way only. Game > Export picture writes the board as PNG or SVG, or the "
          "whole game as an animated GIF."),
      "",
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "THE PLAY MENU"),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "The game is solved: the program knows the result of every position with best "
          "play."),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "Show analysis writes that result beside the turn label and, while you drag a "
          "piece, tints its targets green (a win for you), yellow (no forced result) or "
          "red (a loss)."),
      "",
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText",
                        "Hint (Ctrl+H) frames the squares of the best move."),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "Computer plays lets the computer take the fox or the hounds, at the strength "
          "chosen under Strength: Perfect (wins fastest, loses slowest), Good (a perfect "
          "move four times in five) or Beginner (any legal move). Undo takes back its "
          "reply with your move; after an undo, redo or rewind it waits until you move "
          "or choose Computer moves now."),
      "",
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText",
                        "Review game (Ctrl+Shift+R) judges every move of the game by best play and "
                        "lets you go to any of them."),
      "",
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText",
                        "View > Mark last move tints the squares of the newest move."),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "View > Coach (off at start) warns in a bar below the board when your move gives a "
          "won position away, with Take back, Play on and Show the best move. It never "
          "coaches a network game."),
      "",
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "PLAYING OVER THE NETWORK"),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "Two windows, on two computers, can play one game. Game > Host a network game "
          "picks your side and a TCP port (47624 unless changed) and shows the addresses, "
          "the port and a six-digit code; the other player types them into Game > Join a "
          "network game, which also lists the games hosted on the local network."),
      "",
      QT_TRANSLATE_NOOP(
          "tarnvale::THowToPlayText",
          "Each window moves only its own side. An undo, a redo, a jump in the move list, "
          "a new game or a load is proposed to the other player, who accepts or declines "
          "it; until then you can withdraw it. A dropped line does not end the game: the "
          "guest connects again by itself. Game > Leave the network game ends it."),
      "",
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText",
                        "Moves travel unencrypted: the code only keeps strangers from joining. The "
                        "host's firewall must let in its TCP port, and the list of games needs UDP "
                        "port 47625."),
      "",
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "SHORTCUTS"),
      "",
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "Ctrl+N  new game (the Reset button)"),
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "Ctrl+O  load a saved move list"),
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "Ctrl+S  save the move list"),
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "Ctrl+Z, U  undo"),
#ifdef Q_OS_WIN
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "Ctrl+Shift+Z, Ctrl+Y, R  redo"),
#else
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "Ctrl+Shift+Z, R  redo"),
#endif
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "Ctrl+H  hint"),
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "Ctrl+Shift+R  review the game"),
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText",
                        "Ctrl+Shift+A  tell a screen reader who wins with best play"),
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText",
                        "P  on the board: tell a screen reader where the pieces are"),
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText",
                        "Shift+arrow  with Keyboard play: read the cursor's rank or file"),
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText",
                        "Ctrl+Enter  in the move list: rewind to before that line"),
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText",
                        "Escape  cancel a drag, put a lifted piece back, stop a rewind"),
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText",
                        "Ctrl+I  tell a screen reader whose turn it is, the tallies and the "
                        "last move"),
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "F10  open the menu bar"),
      QT_TRANSLATE_NOOP("tarnvale::THowToPlayText", "Ctrl+Q  quit"),
  };
  // Holds one element per table entry, blank ones included, in table order. Nothing is filtered or
  // sorted, so moving an entry in the table moves it on the page, and a section's heading, its
  // paragraphs and the blank entries around them have to be moved together. The shortcut entries
  // have no blanks between them and so come out as consecutive lines.
  QStringList text;
  // The loop takes its length from the array, so a new entry needs no count changed elsewhere. The
  // test *line reads the first character: for a blank entry that is the terminating zero, and an
  // empty QString is added without asking the translator. Every entry must be a real string, since
  // a null pointer would be dereferenced here. The lookup passes a variable, which the extraction
  // tool cannot read, so a line added without its marker would still be shown but would not be
  // offered for translation. The explicit QString() gives both branches of the conditional the
  // same type.
  for (const char* line : Lines)
    text << (*line ? QCoreApplication::translate("tarnvale::THowToPlayText", line) : QString());
  // join puts the newline between elements only, so the page has no newline at its end. A blank
  // entry between two others yields two newlines in a row, which show as one empty line: "A",
  // blank, "B" becomes "A\n\nB". A paragraph has no breaks inside it, however many source lines it
  // covers, so wrapping it to the width of the page is left to whatever displays the text.
  return text.join('\n');
}

}  // namespace tarnvale
