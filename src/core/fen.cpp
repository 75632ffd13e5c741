/*
 * Converts positions to notation and back. Reading splits the text into fields that remember their
 * columns, walks the board rank by rank, then checks the side to move, the counters and at last
 * the position as a whole. The first fault found ends the reading, and a position is returned only
 * when there was none.
 */
#include "fen.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tarnvale {

namespace {
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool AllDigits(std::string_view s) {
  // The empty text needs its own test, since all_of accepts it. Ten digits or more are refused as
  // well.
  return !s.empty() && s.size() <= 9 &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct TField {
  std::string_view Text;
  std::size_t Column;
};

// The fields are views into the caller's text and must not outlive it.
std::vector<TField> Fields(std::string_view text) {
  std::vector<TField> fields;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsSpace(text[i])) ++i;
    if (i > start) fields.push_back({text.substr(start, i - start), start + 1});
    if (fields.size() > 7) break;  // enough to know there are too many
  }
  return fields;
}

TFenRead Fault(TFenError error, std::size_t column) {
  TFenRead read;
  read.Error = error;
  read.Column = column;
  return read;
}
}  // namespace

TPosition VariantStart() {
  return OptionsStart(4, TSide::Fox);
}

std::string WriteFen(const TPosition& position, int fullMove) {
  std::string board;
  for (int y = 0; y < NbrRows; ++y) {
    if (y > 0) board += '/';
    int empty = 0;
    for (int x = 0; x < NbrCols; ++x) {
      const TSquare sq{x, y};
      const char piece = position.Fox == sq ? 'F' : Occupied(position, sq) ? 'h' : 0;
      if (!piece) {
        ++empty;
        continue;
      }
      // A run of empty squares is written when a piece ends it, and exchange restarts the count:
      // hounds on columns 1, 3, 5 and 7 give "1h1h1h1h".
      if (empty) board += static_cast<char>('0' + std::exchange(empty, 0));
      board += piece;
    }
    if (empty) board += static_cast<char>('0' + empty);
  }
  return board + (position.Turn == TSide::Hound ? " b" : " w") + " - - 0 " +
         std::to_string(std::max(fullMove, 1));
}

TFenRead ReadFen(std::string_view text) {
  const std::vector<TField> fields = Fields(text);
  if (fields.empty()) return Fault(TFenError::Empty, 1);
  if (fields.size() > 6) return Fault(TFenError::BadField, fields[6].Column);
  TPosition p;
  int foxes = 0;
  int hounds = 0;
  int y = 0;
  int x = 0;
  const TField board = fields[0];
  for (std::size_t i = 0; i < board.Text.size(); ++i) {
    const char c = board.Text[i];
    const std::size_t column = board.Column + i;
    if (c == '/') {
      if (x != NbrCols) return Fault(TFenError::RankLength, column);
      // Together with the test of x before a piece is stored, this keeps each stored square on the
      // board.
      if (++y >= NbrRows) return Fault(TFenError::RankCount, column);
      x = 0;
    } else if (c >= '1' && c <= '9') {
      // Tested after adding, so "4F4" goes 4, 5, 9 and fails at its last digit. A 9 is thus a rank
      // fault, while a 0 is an unknown piece.
      x += c - '0';
      if (x > NbrCols) return Fault(TFenError::RankLength, column);
    } else if (c == 'F' || c == 'h') {
      if (x >= NbrCols) return Fault(TFenError::RankLength, column);
      if (c == 'F') {
        if (++foxes > 1) return Fault(TFenError::FoxCount, column);
        p.Fox = {x, y};
      } else {
        // Counted before the write, so a fifth hound never reaches the array.
        if (++hounds > NbrHounds) return Fault(TFenError::HoundCount, column);
        p.Hounds[hounds - 1] = {x, y};
      }
      ++x;
    } else {
      return Fault(TFenError::UnknownPiece, column);
    }
  }
  const std::size_t end = board.Column + board.Text.size();
  // What is missing shows only once the board field ends, so these faults point just past its last
  // character.
  if (x != NbrCols) return Fault(TFenError::RankLength, end);
  if (y != NbrRows - 1) return Fault(TFenError::RankCount, end);
  if (foxes != 1) return Fault(TFenError::FoxCount, end);
  if (hounds != NbrHounds) return Fault(TFenError::HoundCount, end);
  if (fields.size() > 1) {
    const TField side = fields[1];
    if (side.Text == "w")
      p.Turn = TSide::Fox;
    else if (side.Text == "b")
      p.Turn = TSide::Hound;
    else
      return Fault(TFenError::SideToMove, side.Column);
  }
  // Fields three and four are accepted whatever they hold; only the two counters after them must
  // be numbers.
  for (std::size_t f = 4; f < fields.size(); ++f)
    if (!AllDigits(fields[f].Text)) return Fault(TFenError::BadField, fields[f].Column);
  TFenRead read;
  read.PositionError = CheckPosition(p);
  if (read.PositionError != TPositionError::None) {
    read.Error = TFenError::Position;
    read.Column = 1;
    return read;
  }
  read.Position = p;
  return read;
}

}  // namespace tarnvale
