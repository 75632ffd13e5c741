/*
 * Puts the faults of positions, FEN strings and game records into words for the player. PgnFault
 * picks a reason by the game's error and, for a bad FEN, takes it from PositionReason or
 * FenReason. Reasons are clauses without a capital or a full stop, because its message sets them
 * after a colon. Nothing is kept between calls: a text is translated when asked for, so it follows
 * the translators installed at that moment.
 */
#include "record_texts.h"

#include <QCoreApplication>

namespace tarnvale {

namespace {
// The context here has to equal the one in the QT_TRANSLATE_NOOP marks below, since context and
// source text together are the key. With a different one the lookup would miss and the English
// source would come back.
QString Tr(const char* text) {
  return QCoreApplication::translate("tarnvale::TRecordTexts", text);
}
}  // namespace

QString PositionReason(TPositionError error) {
  switch (error) {
    case TPositionError::OffBoard:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "a piece stands off the board"));
    case TPositionError::LightSquare:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "a piece stands on a light square"));
    case TPositionError::SharedSquare:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "two pieces stand on one square"));
    case TPositionError::AlreadyWon:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "the game is already won there"));
    case TPositionError::CannotMove:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "the side to move cannot move"));
    // No fault leaves the switch and gives an empty string.
    case TPositionError::None:
      break;
  }
  return {};
}

QString FenReason(TFenError error) {
  switch (error) {
    case TFenError::Empty:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "there is no position"));
    case TFenError::RankCount:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "the board does not have eight rows"));
    case TFenError::RankLength:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "a row does not have eight squares"));
    case TFenError::UnknownPiece:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts",
                                  "a piece other than the fox (F) or a hound (h)"));
    case TFenError::FoxCount:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "there is not exactly one fox"));
    case TFenError::HoundCount:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "there are not exactly four hounds"));
    case TFenError::SideToMove:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts",
                                  "the side to move is neither w (fox) nor b (hounds)"));
    case TFenError::BadField:
      return Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "a field after the board is wrong"));
    // Position gives no text here, as the actual fault is in a separate TPositionError. A caller
    // that gets it has to ask PositionReason instead, as PgnFault does.
    case TFenError::Position:
    case TFenError::None:
      break;
  }
  return {};
}

QString PgnFault(const TPgnGame& game) {
  QString reason;
  switch (game.Error) {
    case TPgnError::None:
      return {};
    case TPgnError::TooLarge:
      reason = Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "the file is too large"));
      break;
    case TPgnError::BadTag:
      reason = Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "a tag is not closed"));
      break;
    case TPgnError::UnclosedComment:
      reason = Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "a comment is never closed"));
      break;
    case TPgnError::WrongVariant:
      reason = Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "the game is not fox and hounds"));
      break;
    case TPgnError::BadFen:
      // Two levels of detail: FenError Position leads on to PositionError, so SharedSquare reads
      // "two pieces stand on one square"; other values, such as FoxCount, are worded by FenReason.
      reason = game.FenError == TFenError::Position ? PositionReason(game.PositionError)
                                                    : FenReason(game.FenError);
      break;
    case TPgnError::NotAMove:
      reason = Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "it is not a move"));
      break;
    case TPgnError::IllegalMove:
      reason = Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "the move is not legal there"));
      break;
    case TPgnError::AmbiguousMove:
      reason =
          Tr(QT_TRANSLATE_NOOP("tarnvale::TRecordTexts", "more than one hound can make that move"));
      break;
  }
  QString token = QString::fromUtf8(game.ErrorText);
  // Control characters such as a tab or a line break would upset the one-line message, so each
  // becomes a question mark. The token keeps its length in QChars.
  for (QChar& ch : token)
    if (!ch.isPrint()) ch = QChar('?');
  return QCoreApplication::translate("tarnvale::TRecordTexts", "Line %1, \"%2\": %3")
      .arg(QString::number(game.ErrorLine), token, reason);
}

}  // namespace tarnvale
