#include "solver.h"

#include <algorithm>
#include <climits>

#include "dark_rules.h"
#include "dark_squares.h"
#include "game.h"
#include "rules.h"

namespace tarnvale {

namespace {

// One byte per entry. Entry (set, fox, toMove) sits at
// set * EntriesPerSet + Entry(fox, toMove).
constexpr std::uint8_t CodeNone = 0;
constexpr std::uint8_t CodeFoxWon = 1;
constexpr std::uint8_t CodeHoundsWon = 2;
constexpr std::uint8_t CodeBlocked = 3;
constexpr std::uint8_t CodeDraw = 4;
constexpr std::uint8_t CodeWin = 0x40;   // | moves
constexpr std::uint8_t CodeLoss = 0x80;  // | moves
constexpr std::uint8_t MovesMask = 0x3f;
constexpr int FoxToMove = 0;
constexpr int HoundsToMove = 1;
constexpr int EntriesPerSet = DarkSquareCount * 2;
constexpr int Entry(int fox, int toMove) {
  return fox * 2 + toMove;
}
constexpr int MaxRowSum = NbrHounds * (NbrRows - 1);

// Scores order results for the mover: quicker wins above slower ones, any
// win above a draw, slower losses above quicker ones. Any move count a code
// holds stays below the bias, so wins score above 0 and losses below.
constexpr int NoMove = INT_MIN;
constexpr int ScoreBias = 128;
static_assert(ScoreBias > MovesMask);
constexpr int WinScore(int moves) {
  return ScoreBias - moves;
}
constexpr int LossScore(int moves) {
  return -ScoreBias + moves;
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
  if (score > 0) return static_cast<std::uint8_t>(CodeWin | (ScoreBias - score));
  if (score < 0) return static_cast<std::uint8_t>(CodeLoss | (score + ScoreBias));
  return CodeDraw;
}

TAnalysis AnalysisOfScore(int score) {
  if (score > 0) return {TOutcome::Win, ScoreBias - score};
  if (score < 0) return {TOutcome::Loss, score + ScoreBias};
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

// The game's winner test on a fox square and a set of hound squares (DarkBit
// each), with the lowest hound row given.
std::uint8_t Decision(int fox, int lowestHoundRow, std::uint32_t hounds) {
  if (FoxEscaped(DarkRow(fox), lowestHoundRow)) return CodeFoxWon;
  return FoxTrappedOnDark(fox, hounds) ? CodeHoundsWon : CodeNone;
}

// The build fills sets in falling order of the hounds' row sum and keeps a
// moved hound's set sorted by shifting it towards higher numbers; both need
// every hound step to lead to a higher row.
constexpr bool HoundStepsLeadDown() {
  for (int i = 0; i < DarkSquareCount; ++i)
    for (const std::int8_t to : HoundDarkSteps[i])
      if (to != NoDarkSquare && DarkRow(to) <= DarkRow(i)) return false;
  return true;
}
static_assert(HoundStepsLeadDown());
constexpr int MostHoundSteps = MostSteps(HoundDarkSteps);

THoundSet Sorted(THoundSet s) {
  std::sort(s.begin(), s.end());
  return s;
}

// Piece numbers as the game gives them: 0 for the fox, then the hounds.
TSquare& PieceSquare(TPosition& position, int pieceNbr) {
  return pieceNbr == 0 ? position.Fox : position.Hounds[pieceNbr - 1];
}

}  // namespace

TSolver::TSolver() : Table(static_cast<std::size_t>(HoundSetCount) * EntriesPerSet, CodeNone) {
  // Every hound move raises the sum of the hound rows and a fox move keeps the
  // hounds where they are, so filling the sets from the largest row sum down,
  // the hounds' entries before the fox's, reads only finished entries.
  static_assert(NbrHounds == 4, "the sets are listed by four nested loops");
  std::vector<THoundSet> sets(HoundSetCount);
  std::vector<int> order;
  order.reserve(HoundSetCount);
  {
    std::array<std::vector<int>, MaxRowSum + 1> bySum;
    for (std::int8_t d = 3; d < DarkSquareCount; ++d)
      for (std::int8_t c = 2; c < d; ++c)
        for (std::int8_t b = 1; b < c; ++b)
          for (std::int8_t a = 0; a < b; ++a) {
            const THoundSet s{a, b, c, d};
            const int rank = HoundSetRank(s);
            sets[rank] = s;
            bySum[DarkRow(a) + DarkRow(b) + DarkRow(c) + DarkRow(d)].push_back(rank);
          }
    for (int sum = MaxRowSum; sum >= 0; --sum)
      order.insert(order.end(), bySum[sum].begin(), bySum[sum].end());
  }

  const auto& houndScores = ChildScores()[0];
  const auto& foxScores = ChildScores()[1];
  for (const int rank : order) {
    const auto& set = sets[rank];
    std::uint32_t hounds = 0;
    for (const std::int8_t h : set) hounds |= DarkBit(h);

    struct TStep {
      int Entries;  // first entry of the set the step leads to
    };
    std::array<TStep, NbrHounds * MostHoundSteps> steps{};
    int stepCount = 0;
    for (int i = 0; i < NbrHounds; ++i)
      for (const std::int8_t to : HoundDarkSteps[set[i]]) {
        if (to == NoDarkSquare) break;
        if (hounds & DarkBit(to)) continue;
        // The hound only moves to a higher number: shift it into order.
        auto moved = set;
        moved[i] = to;
        for (int j = i; j < NbrHounds - 1 && moved[j] > moved[j + 1]; ++j)
          std::swap(moved[j], moved[j + 1]);
        steps[stepCount++] = {HoundSetRank(moved) * EntriesPerSet};
      }

    // A step onto the fox's square reads an entry with the fox on a hound,
    // which stays CodeNone and scores as no move: no test needed.
    std::array<int, DarkSquareCount> best;
    best.fill(NoMove);
    for (int i = 0; i < stepCount; ++i) {
      const std::uint8_t* child = &Table[steps[i].Entries];
      for (int fox = 0; fox < DarkSquareCount; ++fox)
        best[fox] = std::max(best[fox], houndScores[child[Entry(fox, FoxToMove)]]);
    }

    std::uint8_t* entries = &Table[static_cast<std::size_t>(rank) * EntriesPerSet];
    const int lowestRow = DarkRow(set[0]);
    std::uint32_t open = 0;  // fox squares of undecided positions
    for (int fox = 0; fox < DarkSquareCount; ++fox) {
      if (hounds & DarkBit(fox)) continue;
      const std::uint8_t decided = Decision(fox, lowestRow, hounds);
      if (decided != CodeNone) {
        entries[Entry(fox, FoxToMove)] = entries[Entry(fox, HoundsToMove)] = decided;
        continue;
      }
      open |= DarkBit(fox);
      entries[Entry(fox, HoundsToMove)] = CodeOfScore(best[fox]);
    }
    for (int fox = 0; fox < DarkSquareCount; ++fox) {
      if (!(open & DarkBit(fox))) continue;
      int score = NoMove;
      for (const std::int8_t to : FoxDarkSteps[fox]) {
        if (to == NoDarkSquare) break;
        score = std::max(score, foxScores[entries[Entry(to, HoundsToMove)]]);
      }
      entries[Entry(fox, FoxToMove)] = CodeOfScore(score);
    }
  }
}

std::uint8_t TSolver::Code(const TPosition& position) const {
  const int fox = DarkIndex(position.Fox);
  if (fox == NoDarkSquare) return CodeNone;
  if (position.Turn != TSide::Fox && position.Turn != TSide::Hound) return CodeNone;
  THoundSet set{};
  for (int i = 0; i < NbrHounds; ++i) {
    const int h = DarkIndex(position.Hounds[i]);
    if (h == NoDarkSquare || h == fox) return CodeNone;
    set[i] = static_cast<std::int8_t>(h);
  }
  set = Sorted(set);
  for (int i = 1; i < NbrHounds; ++i)
    if (set[i] == set[i - 1]) return CodeNone;
  const int toMove = position.Turn == TSide::Hound ? HoundsToMove : FoxToMove;
  const std::size_t entry =
      static_cast<std::size_t>(HoundSetRank(set)) * EntriesPerSet + Entry(fox, toMove);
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
  const TSide side = position.Turn;
  const bool foxMoves = side == TSide::Fox;
  // A position of the table has its pieces on distinct dark squares, and
  // every step from one leads to another.
  std::uint32_t taken = DarkBit(DarkIndex(position.Fox));
  for (const TSquare h : position.Hounds) taken |= DarkBit(DarkIndex(h));
  for (int n = 0; n < NbrPieces; ++n) {
    if ((n == 0) != foxMoves) continue;
    TPosition after = position;
    after.Turn = foxMoves ? TSide::Hound : TSide::Fox;
    TSquare& moved = PieceSquare(after, n);
    const TSquare from = moved;
    for (const TSquare to : Steps(side, StartingMode(side), from)) {
      if (taken & DarkBit(DarkIndex(to))) continue;
      moved = to;
      const int score = ScoreOfChild(Code(after), foxMoves);
      moves.push_back({n, from, to, AnalysisOfScore(score)});
    }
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
    if (p.Side != (fox ? TSide::Fox : TSide::Hound) || (p.MoveMode == BothWaysMode) != fox)
      return std::nullopt;
    PieceSquare(position, n) = p.Square;
  }
  return position;
}

TSide WinningSide(const TAnalysis& analysis, TSide turn) {
  const TSide other = Opponent(turn);
  switch (analysis.Outcome) {
    case TOutcome::FoxWon:
      return TSide::Fox;
    case TOutcome::HoundsWon:
      return TSide::Hound;
    case TOutcome::Win:
      return turn;
    case TOutcome::Loss:
      return other;
    default:
      return TSide::None;
  }
}

std::string AnalysisText(const TAnalysis& analysis, TSide turn) {
  switch (analysis.Outcome) {
    case TOutcome::None:
      return "No analysis";
    case TOutcome::FoxWon:
      return "Fox has won";
    case TOutcome::HoundsWon:
      return "Hounds have won";
    case TOutcome::Blocked:
      return std::string(turn == TSide::Fox ? "Fox" : "Hounds") + " cannot move: nobody wins";
    case TOutcome::Draw:
      return "No forced result";
    default:
      break;
  }
  const bool fox = WinningSide(analysis, turn) == TSide::Fox;
  return std::string(fox ? "Fox wins in " : "Hounds win in ") + std::to_string(analysis.Moves) +
         (analysis.Moves == 1 ? " move" : " moves");
}

}  // namespace tarnvale
