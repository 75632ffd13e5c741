/*
 * Lists the steps open to the side to move, and writes and reads them in the variant's notation,
 * where rank 8 is row 0. Reading has two stages: Parse turns the characters into a pattern without
 * looking at the board, then Fits holds that pattern against each legal move, and just one match
 * counts as a move read. No state is kept, so the legal moves are worked out afresh from the
 * position passed in.
 */
#include "variant_moves.h"

#include "rules.h"

namespace tarnvale {

namespace {
TSide SideOf(int pieceNbr) {
  return pieceNbr == 0 ? TSide::Fox : TSide::Hound;
}

bool IsFile(char c) {
  return c >= 'a' && c <= 'h';
}
bool IsRank(char c) {
  return c >= '1' && c <= '8';
}
TSquare SquareAt(char file, char rank) {
  // Ranks run against the rows: "d2" gives X 3 and Y 8 - 2 = 6.
  return {file - 'a', NbrRows - (rank - '0')};
}

struct TPattern {
  char Piece = 0;  // 'F', 'H' or none
  char FromFile = 0;
  char FromRank = 0;
  TSquare To;
};

std::optional<TPattern> Parse(std::string_view text) {
  while (!text.empty() && std::string_view("+#!?").find(text.back()) != std::string_view::npos)
    text.remove_suffix(1);
  TPattern p;
  if (!text.empty() && (text.front() == 'F' || text.front() == 'H')) {
    p.Piece = text.front();
    text.remove_prefix(1);
  }
  std::string s;
  for (const char c : text)
    if (c != '-' && c != 'x') s += c;
  // The last two characters are the target; what stands before them, two characters at most,
  // narrows the source.
  if (s.size() < 2 || s.size() > 4 || !IsFile(s[s.size() - 2]) || !IsRank(s.back()))
    return std::nullopt;
  p.To = SquareAt(s[s.size() - 2], s.back());
  const std::string from = s.substr(0, s.size() - 2);
  // The file has to come before the rank, each once at most: "b8c7" is taken, "8bc7" is refused.
  for (const char c : from) {
    if (IsFile(c) && !p.FromFile && !p.FromRank)
      p.FromFile = c;
    else if (IsRank(c) && !p.FromRank)
      p.FromRank = c;
    else
      return std::nullopt;
  }
  return p;
}

// A field left at 0 was not given in the text and so rules nothing out.
bool Fits(const TPattern& p, const TVariantMove& m) {
  if (p.Piece && (p.Piece == 'F') != (m.PieceNbr == 0)) return false;
  if (!(m.To == p.To)) return false;
  if (p.FromFile && m.From.X != p.FromFile - 'a') return false;
  if (p.FromRank && m.From.Y != NbrRows - (p.FromRank - '0')) return false;
  return true;
}
}  // namespace

std::string VariantSquareName(TSquare sq) {
  if (!OnBoard(sq)) return "??";
  return {static_cast<char>('a' + sq.X), static_cast<char>('0' + NbrRows - sq.Y)};
}

std::vector<TVariantMove> LegalMoves(const TPosition& position) {
  std::vector<TVariantMove> moves;
  for (int n = 0; n < NbrPieces; ++n) {
    const TSide side = SideOf(n);
    if (side != position.Turn) continue;
    const TSquare from = PieceSquareOf(position, n);
    for (const TSquare to : Steps(side, StartingMode(side), from))
      if (!Occupied(position, to)) moves.push_back({n, from, to});
  }
  return moves;
}

TPosition After(const TPosition& position, const TVariantMove& move) {
  TPosition after = position;
  PieceSquareOf(after, move.PieceNbr) = move.To;
  after.Turn = Opponent(position.Turn);
  return after;
}

std::string ShortMoveText(const TPosition& position, const TVariantMove& move) {
  std::string text(1, move.PieceNbr == 0 ? 'F' : 'H');
  if (move.PieceNbr != 0) {
    // With hounds on b8 and d8 both able to step to c7, the first one's move becomes "Hbc7";
    // without the rival it is "Hc7".
    for (const TVariantMove& other : LegalMoves(position))
      if (other.PieceNbr != move.PieceNbr && other.PieceNbr != 0 && other.To == move.To) {
        // Two hounds reaching one square stand on one row, so the file tells them apart.
        text += VariantSquareName(move.From)[0];
        break;
      }
  }
  return text + VariantSquareName(move.To);
}

std::string LongMoveText(const TVariantMove& move) {
  return VariantSquareName(move.From) + VariantSquareName(move.To);
}

TMoveTextRead ReadMoveText(const TPosition& position, std::string_view text) {
  TMoveTextRead read;
  const auto pattern = Parse(text);
  if (!pattern) {
    read.Error = TMoveTextError::NotAMove;
    return read;
  }
  int found = 0;
  for (const TVariantMove& m : LegalMoves(position))
    if (Fits(*pattern, m)) {
      read.Move = m;
      ++found;
    }
  if (found == 1) return read;
  // After several fits Move still holds the last of them, so it is cleared: a move is present just
  // when Error is None.
  read.Move.reset();
  read.Error = found == 0 ? TMoveTextError::Illegal : TMoveTextError::Ambiguous;
  return read;
}

}  // namespace tarnvale
