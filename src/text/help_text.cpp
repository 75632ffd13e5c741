/*
 * Builds the help text as one string from a fixed table of English paragraphs, kept in reading
 * order. Each paragraph is looked up in the installed translations when the function is called,
 * and the results are then joined. The string does not follow a later change of translator: it has
 * to be asked for again.
 */
#include "help_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace tarnvale {

// The macro only marks a literal for the translation tools and leaves it in English; the lookup in
// the loop finds it by context and exact text. The context must therefore be the same in both
// places, and a changed word or line break in a paragraph makes a new key, shown in English until
// the translations have it too.
QString HelpText() {
  // Paragraphs, broken into lines that fit the text box: a translation
  // breaks its own lines.
  static const char* const Paragraphs[] = {
      QT_TRANSLATE_NOOP("tarnvale::THelpText", "Tarnvale: the fox and the hounds"),
      QT_TRANSLATE_NOOP("tarnvale::THelpText",
                        "This board lets you explore strategies\n"
                        "for one of the oldest pursuit games.\n"
                        "Play both sides yourself, or play a\n"
                        "friend who shares your mouse."),
      QT_TRANSLATE_NOOP("tarnvale::THelpText",
                        "The fox seems to have a big advantage.\n"
                        "If you find a winning strategy for the\n"
                        "hounds, please let us know how it goes!"),
      QT_TRANSLATE_NOOP("tarnvale::THelpText", "Pieces are played by drag and drop."),
      QT_TRANSLATE_NOOP("tarnvale::THelpText",
                        "To undo a move, press the U key or the\n"
                        "Undo button. To redo a move you took\n"
                        "back, press the R key or the Redo button."),
      QT_TRANSLATE_NOOP("tarnvale::THelpText",
                        "Boards can be saved with the Save button\n"
                        "and later restored with the Load button."),
      QT_TRANSLATE_NOOP("tarnvale::THelpText",
                        "The rules, as found in traditional\n"
                        "board game collections\n"
                        "----------------------------------------"),
      QT_TRANSLATE_NOOP("tarnvale::THelpText",
                        "The game is played on an 8 x 8\n"
                        "checkerboard. Only the dark squares\n"
                        "are used."),
      QT_TRANSLATE_NOOP("tarnvale::THelpText",
                        "The four hounds start on the dark\n"
                        "squares of one edge of the board. The\n"
                        "fox starts on any dark square of the\n"
                        "opposite edge."),
      QT_TRANSLATE_NOOP("tarnvale::THelpText",
                        "The fox tries to reach one of the\n"
                        "hounds' starting squares; the hounds\n"
                        "try to stop it."),
      QT_TRANSLATE_NOOP("tarnvale::THelpText",
                        "Hounds move one square diagonally\n"
                        "forward. The fox moves one square\n"
                        "diagonally, forward or backward."),
      QT_TRANSLATE_NOOP("tarnvale::THelpText",
                        "There is no jumping, no promotion and\n"
                        "no removal of pieces."),
      QT_TRANSLATE_NOOP("tarnvale::THelpText",
                        "The fox moves first. On their turn the\n"
                        "hounds move one hound."),
      QT_TRANSLATE_NOOP("tarnvale::THelpText",
                        "The fox loses when hounds occupy every\n"
                        "square it could move to."),
  };
  QStringList text;
  // A paragraph no translator knows comes back as its English source, so a partly translated help
  // mixes languages but loses nothing.
  for (const char* paragraph : Paragraphs)
    text << QCoreApplication::translate("tarnvale::THelpText", paragraph);
  // An empty line goes between paragraphs and none after the last: the title is followed by an
  // empty line, then by "This board lets you explore strategies".
  return text.join(QStringLiteral("\n\n"));
}

}  // namespace tarnvale
