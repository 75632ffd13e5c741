/*
 * Judges the moves of a game with the solver and turns the verdicts into tallies and text.
 * Points[0] is the start, and Points[i + 1] is the position after move i, with the piece that
 * moved and its verdict. Follow keeps the points that Holding finds still true and appends the
 * others through Next, which judges the move and evaluates the new position. The other queries
 * read these points, so Follow must run before them and again after the game changes.
 */
#include "game_review.h"

#include <algorithm>
#include <climits>

#include "game.h"
#include "rules.h"

namespace tarnvale {

namespace {

// The history, then the redo store from its newest entry: the game as it
// was played, whichever position the board shows.
class TLine {
 public:
  // Only references are held, so a line must not outlive the game. An undo or redo moves the
  // border between the two stores but leaves the sequence as it was.
  explicit TLine(const TGame& game) : History(game.History()), Redos(game.RedoStore()) {}
  std::size_t Size() const { return History.size() + Redos.size(); }
  bool Undone(std::size_t i) const { return i >= History.size(); }
  const TMoveRec& operator[](std::size_t i) const {
    // The newest undone move is at the back of the store. With three moves made and two undone,
    // index 3 reads Redos[1] and index 4 reads Redos[0].
    return i < History.size() ? History[i] : Redos[Redos.size() - 1 - (i - History.size())];
  }

 private:
  const std::vector<TMoveRec>& History;
  const std::vector<TMoveRec>& Redos;
};

std::int8_t Pack(TSquare sq) {
  // Column 2, row 5 packs to 21 with eight rows, and 21 / 8 and 21 % 8 give them back. The number
  // also serves as a bit position in the 64-bit occupancy masks.
  return static_cast<std::int8_t>(sq.X * NbrRows + sq.Y);
}

TSquare Unpack(std::int8_t packed) {
  return {packed / NbrRows, packed % NbrRows};
}

TSide SideOfPiece(int pieceNbr) {
  return pieceNbr == 0 ? TSide::Fox : TSide::Hound;
}

// Orders results for the mover as the solver's best moves do.
int Score(const TAnalysis& result) {
  switch (result.Outcome) {
    case TOutcome::Win:
      // A quicker win and a later loss score higher: a win in 5 gives 995, a loss in 8 gives -992
      // and one in 12 gives -988.
      return 1000 - result.Moves;
    case TOutcome::Loss:
      return -1000 + result.Moves;
    default:
      return 0;
  }
}

int Sign(int score) {
  return (score > 0) - (score < 0);
}

std::string Plural(int count, const char* one, const char* many) {
  return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

std::string TallyText(const char* side, const TSideTally& t) {
  return std::string(side) + ": " + std::to_string(t.Best) + " best, " + std::to_string(t.Slower) +
         " slower, " + Plural(t.Mistakes, "mistake", "mistakes");
}

constexpr const char* Arrow = " \u2192 ";

}  // namespace

const char* VerdictText(TVerdict verdict) {
  switch (verdict) {
    case TVerdict::Best:
      return "Best";
    case TVerdict::Slower:
      return "Slower";
    case TVerdict::Mistake:
      return "Mistake";
    case TVerdict::AfterTheEnd:
      return "After the end";
    case TVerdict::NotAnalysed:
      break;
  }
  return "Not analysed";
}

std::optional<double> FoxOutlook(const TAnalysis& analysis, TSide turn) {
  switch (analysis.Outcome) {
    case TOutcome::None:
      return std::nullopt;
    case TOutcome::Draw:
    case TOutcome::Blocked:
      return 0.0;
    default:
      break;
  }
  // The sooner the win, the further from zero: 16 moves give 0.75 for the fox and -0.75 for the
  // hounds.
  const double strength = 1.0 - analysis.Moves / 64.0;
  return WinningSide(analysis, turn) == TSide::Fox ? strength : -strength;
}

TPosition TGameReview::PositionOf(const TPoint& point) {
  TPosition position;
  position.Fox = Unpack(point.Squares[0]);
  for (int i = 0; i < NbrHounds; ++i) position.Hounds[i] = Unpack(point.Squares[i + 1]);
  position.Turn = point.Turn;
  return position;
}

bool TGameReview::Won(const TPoint& point) {
  // The game's own winner test, on the squares, whatever the table holds.
  const TSquare fox = Unpack(point.Squares[0]);
  // Starts beyond the last row, so the first hound replaces it.
  int lowestHoundRow = NbrRows;
  std::uint64_t occupied = 0;
  for (int n = 0; n < NbrPieces; ++n) {
    occupied |= std::uint64_t{1} << point.Squares[n];
    if (n > 0) lowestHoundRow = std::min(lowestHoundRow, Unpack(point.Squares[n]).Y);
  }
  return FoxEscaped(fox.Y, lowestHoundRow) ||
         FoxTrapped(fox, [occupied](TSquare sq) { return ((occupied >> Pack(sq)) & 1) != 0; });
}

void TGameReview::Evaluate(TPoint& point) const {
  const TAnalysis value = Solver.Analyse(PositionOf(point));
  point.Outcome = value.Outcome;
  // One byte holds the count, so a value above 255 would not survive.
  point.Moves = static_cast<std::uint8_t>(value.Moves);
}

// Recovers the starting squares from the game as it stands now: a piece's first move in the
// history tells where it began, and a piece without one is still there.
TGameReview::TPoint TGameReview::Start(const TGame& game) const {
  TPoint start;
  std::array<bool, NbrPieces> moved{};
  int left = NbrPieces;
  for (const TMoveRec& m : game.History()) {
    // Once each piece has its square, the rest of a long history has nothing to add.
    if (left == 0) break;
    if (moved[m.PieceNbr]) continue;
    moved[m.PieceNbr] = true;
    start.Squares[m.PieceNbr] = Pack(m.FromSq);
    --left;
  }
  for (int n = 0; n < NbrPieces; ++n)
    if (!moved[n]) start.Squares[n] = Pack(game.Piece(n).Square);
  start.Turn = game.FirstMover();
  start.Ended = Won(start);
  Evaluate(start);
  return start;
}

TGameReview::TPoint TGameReview::Next(const TPoint& before, const TMoveRec& move) const {
  TPoint after = before;
  after.Squares[move.PieceNbr] = Pack(move.ToSq);
  after.Moved = static_cast<std::int8_t>(move.PieceNbr);
  after.Verdict = Judge(before, move.PieceNbr, move.ToSq);
  const bool won = Won(after);
  // Once set, this stays set for all later points, even if a later move leaves a position that is
  // not won.
  after.Ended = before.Ended || won;
  // The turn as the game passes it: to the other side unless the move won.
  if (!won) after.Turn = Opponent(before.Turn);
  // Comes last because the solver's value depends on the squares and the turn set above.
  Evaluate(after);
  return after;
}

TVerdict TGameReview::Judge(const TPoint& before, int pieceNbr, TSquare to) const {
  if (before.Ended) return TVerdict::AfterTheEnd;
  // The legal moves of the side on turn: a move that is none of them
  // breaks the rules, and so does any move off the table.
  const std::vector<TSolverMove> moves = Solver.Moves(PositionOf(before));
  int best = INT_MIN;
  const TSolverMove* played = nullptr;
  for (const TSolverMove& m : moves) {
    best = std::max(best, Score(m.Result));
    // The pointer stays valid because the list is not changed after this.
    if (m.PieceNbr == pieceNbr && m.To == to) played = &m;
  }
  if (!played) return TVerdict::NotAnalysed;
  const int score = Score(played->Result);
  // Equal scores count as best, so several moves can earn it.
  if (score == best) return TVerdict::Best;
  // With a win in 5 (995) at hand, a win in 9 (991) is slower and a draw (0) is a mistake. In a
  // lost position a quicker loss is merely slower, as the sign stays the same.
  return Sign(score) == Sign(best) ? TVerdict::Slower : TVerdict::Mistake;
}

// Counts the leading moves whose points still fit the game. Moves before Suspect are taken as
// unchanged without a look; a result of 0 makes Follow rebuild the start too.
std::size_t TGameReview::Holding(const TGame& game) const {
  if (Points.empty()) return 0;
  if (Suspect == 0) {
    const TPoint start = Start(game);
    if (start.Squares != Points[0].Squares || start.Turn != Points[0].Turn) return 0;
  }
  const TLine line(game);
  const std::size_t held = std::min(MoveCount(), line.Size());
  for (std::size_t i = Suspect; i < held; ++i) {
    const TMoveRec& m = line[i];
    const TPoint& after = Points[i + 1];
    // The piece number is compared first, so a number that does not match is never used as an
    // index.
    if (after.Moved != m.PieceNbr || Points[i].Squares[m.PieceNbr] != Pack(m.FromSq) ||
        after.Squares[m.PieceNbr] != Pack(m.ToSq))
      return i;
  }
  return held;
}

void TGameReview::Follow(const TGame& game) {
  const std::size_t held = Holding(game);
  if (held == 0)
    Points.assign(1, Start(game));
  else
    Points.resize(held + 1);
  // Nothing is in doubt now, so until Suspect is lowered Holding compares no moves.
  Suspect = std::numeric_limits<std::size_t>::max();
  const TLine line(game);
  // Grown by halves at least: a game followed move by move must not copy
  // its points at every move.
  if (line.Size() + 1 > Points.capacity())
    Points.reserve(std::max(line.Size() + 1, Points.capacity() * 3 / 2));
  for (std::size_t i = MoveCount(); i < line.Size(); ++i) {
    const TMoveRec& m = line[i];
    const TPoint& before = Points.back();
    if (line.Undone(i)) {
      // A redo store that no longer leads on from here ends the line, as
      // the game would drop it at this redo.
      std::uint64_t occupied = 0;
      for (const TPackedSquare sq : before.Squares) occupied |= std::uint64_t{1} << sq;
      // The number and the square are checked before they serve as an index and a shift.
      const bool fits = m.PieceNbr >= 0 && m.PieceNbr < NbrPieces && OnBoard(m.ToSq) &&
                        before.Squares[m.PieceNbr] == Pack(m.FromSq) &&
                        !((occupied >> Pack(m.ToSq)) & 1);
      if (!fits) break;
    }
    Points.push_back(Next(before, m));
  }
}

TMoveReview TGameReview::Move(std::size_t i) const {
  const TPoint& before = Points[i];
  const TPoint& after = Points[i + 1];
  TMoveReview r;
  r.PieceNbr = after.Moved;
  // The square left behind is found only in the earlier point; the later one already holds the
  // target.
  r.From = Unpack(before.Squares[after.Moved]);
  r.To = Unpack(after.Squares[after.Moved]);
  r.Side = SideOfPiece(after.Moved);
  r.Verdict = after.Verdict;
  r.Before = Value(i);
  r.TurnBefore = before.Turn;
  r.After = Value(i + 1);
  r.TurnAfter = after.Turn;
  return r;
}

TAnalysis TGameReview::Value(std::size_t position) const {
  const TPoint& p = Points[position];
  return {p.Outcome, p.Moves};
}

std::vector<TSolverMove> TGameReview::BestMoves(std::size_t i) const {
  const TVerdict verdict = Verdict(i);
  // Other verdicts have nothing better to show, so the solver is not asked.
  if (verdict != TVerdict::Slower && verdict != TVerdict::Mistake) return {};
  return Solver.BestMoves(PositionOf(Points[i]));
}

TReviewSummary TGameReview::Summary() const {
  TReviewSummary summary;
  for (std::size_t i = 0; i < MoveCount(); ++i) {
    // Tallied by the piece that moved, not by whose turn it was.
    TSideTally& side = Points[i + 1].Moved == 0 ? summary.Fox : summary.Hounds;
    switch (Verdict(i)) {
      case TVerdict::Best:
        ++side.Best;
        break;
      case TVerdict::Slower:
        ++side.Slower;
        break;
      case TVerdict::Mistake:
        ++side.Mistakes;
        if (!summary.FirstMistake) summary.FirstMistake = i;
        break;
      // Moves after the end or not analysed count for neither side, so the tallies can add up to
      // less than the number of moves.
      default:
        break;
    }
  }
  return summary;
}

std::string TGameReview::PlayedText(std::size_t i) const {
  const TMoveReview m = Move(i);
  return MoveText(m.From, m.To);
}

std::string TGameReview::Text(std::size_t i, TReviewColumn column) const {
  switch (column) {
    case TReviewColumn::Number:
      return std::to_string(i + 1);
    case TReviewColumn::Side:
      return SideOfPiece(Points[i + 1].Moved) == TSide::Fox ? "Fox" : "Hounds";
    case TReviewColumn::Move:
      return PlayedText(i);
    case TReviewColumn::Verdict:
      return VerdictText(Verdict(i));
    case TReviewColumn::Before:
      return AnalysisText(Value(i), Turn(i));
    case TReviewColumn::After:
      return AnalysisText(Value(i + 1), Turn(i + 1));
    case TReviewColumn::BestMoves:
      // The list of best moves is built below and is empty unless the move was slower or a
      // mistake.
      break;
  }
  std::string text;
  for (const TSolverMove& m : BestMoves(i))
    text += (text.empty() ? "" : ", ") + MoveText(m.From, m.To);
  return text;
}

std::string TGameReview::TalliesText() const {
  const TReviewSummary s = Summary();
  return TallyText("Fox", s.Fox) + ". " + TallyText("Hounds", s.Hounds);
}

std::string TGameReview::FirstMistakeText() const {
  const std::optional<std::size_t> first = Summary().FirstMistake;
  if (!first) return "No mistakes";
  const std::size_t i = *first;
  return "First mistake: Move " + std::to_string(i + 1) + ", " + PlayedText(i) + ": " +
         Text(i, TReviewColumn::Before) + Arrow + Text(i, TReviewColumn::After);
}

std::string TGameReview::PositionText(std::size_t position) const {
  const std::string value = AnalysisText(Value(position), Turn(position));
  if (position == 0) return "Start: " + value;
  // Position n follows move n counted from 1, which has index n - 1. The start has no such move
  // and returned above.
  return "Move " + std::to_string(position) + ", " + PlayedText(position - 1) + ": " + value;
}

std::string TGameReview::PlainText() const {
  std::string text = SummaryText() + '\n';
  for (std::size_t i = 0; i < MoveCount(); ++i) {
    for (int c = 0; c < ReviewColumnCount; ++c) {
      if (c > 0) text += '\t';
      // The cast relies on the columns being numbered from 0 without gaps.
      text += Text(i, static_cast<TReviewColumn>(c));
    }
    text += '\n';
  }
  return text;
}

// Narrower than the mistakes in the summary: turning a draw into a loss is a mistake too, but no
// win was there to throw away.
std::vector<std::size_t> TGameReview::WinsThrownAway() const {
  std::vector<std::size_t> thrown;
  for (std::size_t i = 0; i < MoveCount(); ++i)
    if (Verdict(i) == TVerdict::Mistake && Value(i).Outcome == TOutcome::Win) thrown.push_back(i);
  return thrown;
}

}  // namespace tarnvale
