#include "solver.h"

#include <algorithm>
#include <climits>

#include "dark_squares.h"
#include "game.h"

namespace tarnvale {

namespace {

// One byte per entry. Entry (set, fox, side) sits at (set * 32 + fox) * 2 + side,
// side 0 with the fox to move and 1 with the hounds to move.
constexpr std::uint8_t CodeNone = 0;
constexpr std::uint8_t CodeFoxWon = 1;
constexpr std::uint8_t CodeHoundsWon = 2;
constexpr std::uint8_t CodeBlocked = 3;
constexpr std::uint8_t CodeDraw = 4;
constexpr std::uint8_t CodeWin = 0x40;   // | moves
constexpr std::uint8_t CodeLoss = 0x80;  // | moves
constexpr std::uint8_t MovesMask = 0x3f;
constexpr int EntriesPerSet = DarkSquareCount * 2;
constexpr int MaxRowSum = 4 * (NbrRows - 1);

// Scores order results for the mover: quicker wins above slower ones, any
// win above a draw, slower losses above quicker ones.
constexpr int NoMove = INT_MIN;
constexpr int WinScore(int moves) {
  return 128 - moves;
}
constexpr int LossScore(int moves) {
  return -128 + moves;
}

// The score of a move for the mover, from the entry of the position it leads to.
int ScoreOfChild(std::uint8_t child, bool foxMoves) {
  switch (child) {
    case CodeFoxWon:
      return foxMoves ? WinScore(1) : LossScore(1);
    case CodeHoundsWon:
      return foxMoves ? LossScore(1) : WinScore(1);
    case CodeBlocked:
    case CodeDraw:
      return 0;
    case CodeNone:
      return NoMove;  // cannot follow from a position of the table
    default:
      break;
  }
  const int moves = child & MovesMask;
  return (child & CodeWin) ? LossScore(moves + 1) : WinScore(moves + 1);
}

// ScoreOfChild for every code, the fox's moves in row 1: the inner loops of
// the build run on this.
const std::array<std::array<int, 256>, 2>& ChildScores() {
  static const auto table = [] {
    std::array<std::array<int, 256>, 2> t{};
    for (int code = 0; code < 256; ++code)
      for (int fox = 0; fox < 2; ++fox)
        t[fox][code] = ScoreOfChild(static_cast<std::uint8_t>(code), fox == 1);
    return t;
  }();
  return table;
}

std::uint8_t CodeOfScore(int score) {
  if (score == NoMove) return CodeBlocked;
  if (score > 0) return static_cast<std::uint8_t>(CodeWin | (128 - score));
  if (score < 0) return static_cast<std::uint8_t>(CodeLoss | (score + 128));
  return CodeDraw;
}

TAnalysis AnalysisOfScore(int score) {
  if (score > 0) return {TOutcome::Win, 128 - score};
  if (score < 0) return {TOutcome::Loss, score + 128};
  return {TOutcome::Draw, 0};
}

TAnalysis AnalysisOfCode(std::uint8_t code) {
  switch (code) {
    case CodeNone:
      return {};
    case CodeFoxWon:
      return {TOutcome::FoxWon, 0};
    case CodeHoundsWon:
      return {TOutcome::HoundsWon, 0};
    case CodeBlocked:
      return {TOutcome::Blocked, 0};
    case CodeDraw:
      return {TOutcome::Draw, 0};
    default:
      break;
  }
  return {(code & CodeWin) ? TOutcome::Win : TOutcome::Loss, code & MovesMask};
}

// The winner test on a fox square and a set of hound squares (bit per dark
// square), with the lowest hound row given.
std::uint8_t Decision(int fox, int lowestHoundRow, std::uint32_t hounds) {
  if (lowestHoundRow >= DarkRow(fox)) return CodeFoxWon;
  for (const std::int8_t n : DarkNeighbours()[fox])
    if (n != NoDarkSquare && !(hounds & (1u << n))) return CodeNone;
  return CodeHoundsWon;
}

std::array<std::int8_t, 4> Sorted(std::array<std::int8_t, 4> s) {
  std::sort(s.begin(), s.end());
  return s;
}

}  // namespace

TSolver::TSolver() : Table(static_cast<std::size_t>(HoundSetCount) * EntriesPerSet, CodeNone) {
  // Every hound move raises the sum of the hound rows and a fox move keeps the
  // hounds where they are, so filling the sets from the largest row sum down,
  // the hounds' entries before the fox's, reads only finished entries.
  std::vector<std::array<std::int8_t, 4>> sets(HoundSetCount);
  std::vector<int> order;
  order.reserve(HoundSetCount);
  {
    std::array<std::vector<int>, MaxRowSum + 1> bySum;
    for (std::int8_t d = 3; d < DarkSquareCount; ++d)
      for (std::int8_t c = 2; c < d; ++c)
        for (std::int8_t b = 1; b < c; ++b)
          for (std::int8_t a = 0; a < b; ++a) {
            const std::array<std::int8_t, 4> s{a, b, c, d};
            const int rank = HoundSetRank(s);
            sets[rank] = s;
            bySum[DarkRow(a) + DarkRow(b) + DarkRow(c) + DarkRow(d)].push_back(rank);
          }
    for (int sum = MaxRowSum; sum >= 0; --sum)
      order.insert(order.end(), bySum[sum].begin(), bySum[sum].end());
  }

  const auto& neighbours = DarkNeighbours();
  const auto& houndScores = ChildScores()[0];
  const auto& foxScores = ChildScores()[1];
  for (const int rank : order) {
    const auto& set = sets[rank];
    std::uint32_t hounds = 0;
    for (const std::int8_t h : set) hounds |= 1u << h;

    struct TStep {
      int Entries;  // first entry of the set the step leads to
    };
    std::array<TStep, 8> steps{};
    int stepCount = 0;
    for (int i = 0; i < 4; ++i)
      for (int s = FirstDownStep; s < 4; ++s) {
        const int to = neighbours[set[i]][s];
        if (to == NoDarkSquare || (hounds & (1u << to))) continue;
        // The hound only moves to a higher number: shift it into order.
        auto moved = set;
        moved[i] = static_cast<std::int8_t>(to);
        for (int j = i; j < 3 && moved[j] > moved[j + 1]; ++j) std::swap(moved[j], moved[j + 1]);
        steps[stepCount++] = {HoundSetRank(moved) * EntriesPerSet};
      }

    // A step onto the fox's square reads an entry with the fox on a hound,
    // which stays CodeNone and scores as no move: no test needed.
    std::array<int, DarkSquareCount> best;
    best.fill(NoMove);
    for (int i = 0; i < stepCount; ++i) {
      const std::uint8_t* child = &Table[steps[i].Entries];
      for (int fox = 0; fox < DarkSquareCount; ++fox)
        best[fox] = std::max(best[fox], houndScores[child[fox * 2]]);
    }

    std::uint8_t* entries = &Table[static_cast<std::size_t>(rank) * EntriesPerSet];
    const int lowestRow = DarkRow(set[0]);
    std::uint32_t open = 0;  // fox squares of undecided positions
    for (int fox = 0; fox < DarkSquareCount; ++fox) {
      if (hounds & (1u << fox)) continue;
      const std::uint8_t decided = Decision(fox, lowestRow, hounds);
      if (decided != CodeNone) {
        entries[fox * 2] = entries[fox * 2 + 1] = decided;
        continue;
      }
      open |= 1u << fox;
      entries[fox * 2 + 1] = CodeOfScore(best[fox]);
    }
    for (int fox = 0; fox < DarkSquareCount; ++fox) {
      if (!(open & (1u << fox))) continue;
      int score = NoMove;
      for (const std::int8_t to : neighbours[fox])
        if (to != NoDarkSquare) score = std::max(score, foxScores[entries[to * 2 + 1]]);
      entries[fox * 2] = CodeOfScore(score);
    }
  }
}

std::uint8_t TSolver::Code(const TPosition& position) const {
  const int fox = DarkIndex(position.Fox);
  if (fox == NoDarkSquare) return CodeNone;
  if (position.Turn != FoxSide && position.Turn != HoundSide) return CodeNone;
  std::array<std::int8_t, 4> set{};
  for (int i = 0; i < 4; ++i) {
    const int h = DarkIndex(position.Hounds[i]);
    if (h == NoDarkSquare || h == fox) return CodeNone;
    set[i] = static_cast<std::int8_t>(h);
  }
  set = Sorted(set);
  for (int i = 1; i < 4; ++i)
    if (set[i] == set[i - 1]) return CodeNone;
  const std::size_t entry = static_cast<std::size_t>(HoundSetRank(set)) * EntriesPerSet +
                            static_cast<std::size_t>(fox) * 2 + (position.Turn == HoundSide);
  return Table[entry];
}

TAnalysis TSolver::Analyse(const TPosition& position) const {
  return AnalysisOfCode(Code(position));
}

std::vector<TSolverMove> TSolver::Moves(const TPosition& position) const {
  std::vector<TSolverMove> moves;
  const TAnalysis here = Analyse(position);
  if (here.Outcome == TOutcome::None || here.Outcome == TOutcome::FoxWon ||
      here.Outcome == TOutcome::HoundsWon)
    return moves;
  const bool foxMoves = position.Turn == FoxSide;
  auto occupied = [&](TSquare sq) {
    if (sq == position.Fox) return true;
    return std::find(position.Hounds.begin(), position.Hounds.end(), sq) != position.Hounds.end();
  };
  auto tryMove = [&](int pieceNbr, TSquare from, TSquare step) {
    const TSquare to{from.X + step.X, from.Y + step.Y};
    if (!OnBoard(to) || occupied(to)) return;
    TPosition after = position;
    if (pieceNbr == 0)
      after.Fox = to;
    else
      after.Hounds[pieceNbr - 1] = to;
    after.Turn = foxMoves ? HoundSide : FoxSide;
    const int score = ScoreOfChild(Code(after), foxMoves);
    moves.push_back({pieceNbr, from, to, AnalysisOfScore(score)});
  };
  if (foxMoves) {
    for (const TSquare step : DiagonalSteps) tryMove(0, position.Fox, step);
  } else {
    for (int i = 0; i < 4; ++i)
      for (int s = FirstDownStep; s < 4; ++s) tryMove(i + 1, position.Hounds[i], DiagonalSteps[s]);
  }
  return moves;
}

std::vector<TSolverMove> TSolver::BestMoves(const TPosition& position) const {
  std::vector<TSolverMove> moves = Moves(position);
  auto score = [](const TSolverMove& m) {
    switch (m.Result.Outcome) {
      case TOutcome::Win:
        return WinScore(m.Result.Moves);
      case TOutcome::Loss:
        return LossScore(m.Result.Moves);
      default:
        return 0;
    }
  };
  int best = NoMove;
  for (const auto& m : moves) best = std::max(best, score(m));
  std::erase_if(moves, [&](const TSolverMove& m) { return score(m) != best; });
  return moves;
}

std::optional<TPosition> TSolver::PositionOf(const TGame& game) {
  TPosition position;
  position.Turn = game.Turn();
  int occupied = 0;
  for (int c = 0; c < NbrCols; ++c)
    for (int r = 0; r < NbrRows; ++r) occupied += game.Cell(c, r) != EmptyCell;
  if (occupied != NbrPieces) return std::nullopt;
  for (int n = 0; n < NbrPieces; ++n) {
    const TPieceState& p = game.Piece(n);
    if (!IsDark(p.Square) || game.Cell(p.Square) != n) return std::nullopt;
    const bool fox = n == 0;
    if (p.Side != (fox ? FoxSide : HoundSide) || (p.MoveMode == 2) != fox) return std::nullopt;
    (fox ? position.Fox : position.Hounds[n - 1]) = p.Square;
  }
  return position;
}

char WinningSide(const TAnalysis& analysis, char turn) {
  const char other = turn == FoxSide ? HoundSide : FoxSide;
  switch (analysis.Outcome) {
    case TOutcome::FoxWon:
      return FoxSide;
    case TOutcome::HoundsWon:
      return HoundSide;
    case TOutcome::Win:
      return turn;
    case TOutcome::Loss:
      return other;
    default:
      return 0;
  }
}

std::string AnalysisText(const TAnalysis& analysis, char turn) {
  switch (analysis.Outcome) {
    case TOutcome::None:
      return "No analysis";
    case TOutcome::FoxWon:
      return "Fox has won";
    case TOutcome::HoundsWon:
      return "Hounds have won";
    case TOutcome::Blocked:
      return std::string(turn == FoxSide ? "Fox" : "Hounds") + " cannot move: nobody wins";
    case TOutcome::Draw:
      return "No forced result";
    default:
      break;
  }
  const bool fox = WinningSide(analysis, turn) == FoxSide;
  return std::string(fox ? "Fox wins in " : "Hounds win in ") + std::to_string(analysis.Moves) +
         (analysis.Moves == 1 ? " move" : " moves");
}

}  // namespace tarnvale
