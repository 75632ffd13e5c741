#include "puzzle_maker.h"

#include <algorithm>
#include <deque>
#include <map>
#include <tuple>

#include "dark_squares.h"

namespace tarnvale {

namespace {

std::vector<TSolverMove> Winning(const std::vector<TSolverMove>& moves) {
  std::vector<TSolverMove> wins;
  for (const TSolverMove& m : moves)
    if (m.Result.Outcome == TOutcome::Win) wins.push_back(m);
  return wins;
}

void Apply(TPosition& p, const TPuzzleMove& m) {
  PieceSquareOf(p, m.PieceNbr) = m.To;
  p.Turn = Opponent(p.Turn);
}

// One index per position of the table, for the walk's marks.
std::size_t KeyOf(const TPosition& p) {
  THoundSet set{};
  for (int i = 0; i < NbrHounds; ++i) set[i] = static_cast<std::int8_t>(DarkIndex(p.Hounds[i]));
  std::sort(set.begin(), set.end());
  const std::size_t entry = static_cast<std::size_t>(HoundSetRank(set)) * DarkSquareCount +
                            static_cast<std::size_t>(DarkIndex(p.Fox));
  return entry * 2 + (p.Turn == TSide::Hound ? 1 : 0);
}
constexpr std::size_t KeyCount = static_cast<std::size_t>(HoundSetCount) * DarkSquareCount * 2;

// The fox's starting columns on its edge: the dark squares of the last row.
constexpr std::array<int, 4> FoxStartColumns = {0, 2, 4, 6};

}  // namespace

std::optional<TPuzzle> PuzzleFrom(const TSolver& solver, const TPosition& position,
                                  int maxSolverMoves) {
  if (solver.Analyse(position).Outcome != TOutcome::Win) return std::nullopt;
  TPuzzle puzzle;
  puzzle.Start = Normalized(position);
  TPosition p = puzzle.Start;
  for (int step = 0; step < maxSolverMoves; ++step) {
    const std::vector<TSolverMove> moves = solver.Moves(p);
    const std::vector<TSolverMove> wins = Winning(moves);
    // A single legal move asks nothing of the solver: the line ends before it.
    if (moves.size() < 2 || wins.size() != 1) break;
    const TPuzzleMove best{wins[0].PieceNbr, wins[0].From, wins[0].To};
    puzzle.Line.push_back(best);
    Apply(p, best);
    if (WinnerOf(p) != TSide::None) break;
    const std::vector<TSolverMove> defence = solver.BestMoves(p);
    if (defence.empty()) break;
    const TPuzzleMove reply{defence[0].PieceNbr, defence[0].From, defence[0].To};
    puzzle.Line.push_back(reply);
    Apply(p, reply);
  }
  if (puzzle.Line.size() % 2 == 0 && !puzzle.Line.empty()) puzzle.Line.pop_back();
  if (puzzle.Line.empty()) return std::nullopt;
  puzzle.Themes = ThemesOf(puzzle);
  puzzle.Rating = DifficultyOf(solver, puzzle);
  return puzzle;
}

std::vector<TPuzzleMove> WinningLine(const TSolver& solver, const TPosition& position,
                                     int solverMoves, bool replyFirst) {
  std::vector<TPuzzleMove> line;
  TPosition p = position;
  // Whoever is to move, the best moves are the mover's: the fastest win or
  // the slowest loss.
  const int halves = solverMoves * 2 - (replyFirst ? 0 : 1);
  for (int half = 0; half < halves; ++half) {
    if (WinnerOf(p) != TSide::None) break;
    const std::vector<TSolverMove> best = solver.BestMoves(p);
    if (best.empty()) break;
    const TPuzzleMove m{best[0].PieceNbr, best[0].From, best[0].To};
    line.push_back(m);
    Apply(p, m);
  }
  if (line.size() % 2 == (replyFirst ? 1U : 0U) && !line.empty()) line.pop_back();
  return line;
}

std::optional<TPuzzle> PracticeFrom(const TSolver& solver, const TPosition& position,
                                    int maxSolverMoves) {
  if (auto puzzle = PuzzleFrom(solver, position, maxSolverMoves)) return puzzle;
  if (solver.Analyse(position).Outcome != TOutcome::Win) return std::nullopt;
  TPuzzle puzzle;
  puzzle.Start = Normalized(position);
  puzzle.Line = WinningLine(solver, puzzle.Start, maxSolverMoves);
  if (puzzle.Line.empty()) return std::nullopt;
  puzzle.Themes = ThemesOf(puzzle);
  puzzle.Rating = DifficultyOf(solver, puzzle);
  return puzzle;
}

std::uint8_t ThemesOf(const TPuzzle& puzzle) {
  std::uint8_t themes = 0;
  const bool fox = puzzle.Solver() == TSide::Fox;
  TPosition p = puzzle.Start;
  for (std::size_t i = 0; i < puzzle.Line.size(); ++i) {
    const TPuzzleMove& m = puzzle.Line[i];
    if (i % 2 == 0) {
      if (fox && m.To.Y > m.From.Y) themes |= RetreatTheme;
      // Far from the fox a hound's step changes nothing near it: it spends
      // the turn so that the fox must move.
      if (!fox && p.Fox.Y - m.From.Y >= 3) themes |= TempoTheme;
    }
    Apply(p, m);
  }
  if (puzzle.SolverMoves() >= 3) themes |= LongLineTheme;
  const TSide winner = WinnerOf(p);
  if (fox && winner == TSide::Fox) themes |= BreakthroughTheme;
  if (!fox && winner == TSide::Hound) themes |= NetTheme;
  return themes;
}

int DifficultyOf(const TSolver& solver, const TPuzzle& puzzle) {
  // Each only-move more, each wrong move on offer and a long way to the win
  // make a puzzle harder; a backward or waiting move is seldom looked for.
  int rating = 800 + 220 * (puzzle.SolverMoves() - 1);
  TPosition p = puzzle.Start;
  for (std::size_t i = 0; i < puzzle.Line.size(); ++i) {
    if (i % 2 == 0) rating += 40 * static_cast<int>(solver.Moves(p).size() - 1);
    Apply(p, puzzle.Line[i]);
  }
  rating += 10 * std::min(solver.Analyse(puzzle.Start).Moves, 60);
  if (puzzle.Themes & RetreatTheme) rating += 200;
  if (puzzle.Themes & TempoTheme) rating += 150;
  // The end in sight: a move that wins at once is found by most.
  if (puzzle.SolverMoves() == 1 && WinnerOf(p) != TSide::None) rating -= 250;
  return std::clamp(rating, 400, 2800);
}

std::vector<TPuzzle> MakePuzzles(const TSolver& solver, int maxSolverMoves) {
  std::vector<bool> seen(KeyCount), asked(KeyCount);
  std::deque<TPosition> queue;
  for (const int column : FoxStartColumns)
    for (const TSide first : {TSide::Fox, TSide::Hound}) {
      const TPosition start = OptionsStart(column, first);
      if (!seen[KeyOf(start)]) {
        seen[KeyOf(start)] = true;
        queue.push_back(start);
      }
    }
  std::vector<TPuzzle> puzzles;
  while (!queue.empty()) {
    const TPosition p = queue.front();
    queue.pop_front();
    const TOutcome here = solver.Analyse(p).Outcome;
    const bool couldHold = here == TOutcome::Win || here == TOutcome::Draw;
    for (const TSolverMove& m : solver.Moves(p)) {
      TPosition child = p;
      PieceSquareOf(child, m.PieceNbr) = m.To;
      child.Turn = Opponent(p.Turn);
      const std::size_t key = KeyOf(child);
      if (!seen[key]) {
        seen[key] = true;
        queue.push_back(child);
      }
      if (couldHold && m.Result.Outcome == TOutcome::Loss && !asked[key]) {
        asked[key] = true;
        if (auto puzzle = PuzzleFrom(solver, child, maxSolverMoves))
          puzzles.push_back(std::move(*puzzle));
      }
    }
  }
  std::sort(puzzles.begin(), puzzles.end(), [](const TPuzzle& a, const TPuzzle& b) {
    return std::tuple(a.Rating, KeyOf(a.Start)) < std::tuple(b.Rating, KeyOf(b.Start));
  });
  return puzzles;
}

std::vector<TPuzzle> ChoosePuzzles(std::vector<TPuzzle> puzzles, std::size_t count) {
  if (puzzles.size() <= count) return puzzles;
  // Bands of difficulty take turns, so that the few hard puzzles are all
  // kept and the many easy ones thinned; within a band the rare themes and
  // the longer lines go first.
  constexpr int BandWidth = 200;
  constexpr std::uint8_t Rare = RetreatTheme | TempoTheme | LongLineTheme | BreakthroughTheme;
  std::map<int, std::vector<TPuzzle>> bands;
  for (TPuzzle& p : puzzles) bands[p.Rating / BandWidth].push_back(std::move(p));
  for (auto& [band, list] : bands)
    std::stable_sort(list.begin(), list.end(), [](const TPuzzle& a, const TPuzzle& b) {
      return std::tuple((a.Themes & Rare) == 0, -a.SolverMoves()) <
             std::tuple((b.Themes & Rare) == 0, -b.SolverMoves());
    });
  std::vector<TPuzzle> chosen;
  for (std::size_t round = 0; chosen.size() < count; ++round)
    for (auto& [band, list] : bands)
      if (round < list.size() && chosen.size() < count) chosen.push_back(std::move(list[round]));
  std::sort(chosen.begin(), chosen.end(), [](const TPuzzle& a, const TPuzzle& b) {
    return std::tuple(a.Rating, KeyOf(a.Start)) < std::tuple(b.Rating, KeyOf(b.Start));
  });
  return chosen;
}

}  // namespace tarnvale
