/*
 * Plays seeded random games and compares the game after every action with a record the test keeps
 * itself. New moves extend that record, while undo, redo and rewind must land on a position
 * already in it. Each finished game is then written as move text, replayed on a fresh board and
 * compared with the original. The counts gathered on the way show that the run reached enough
 * wins, undos, redos and rewinds to mean something.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "core_fixtures.h"
#include "move_list_file.h"
#include "support/invariants.h"

namespace tarnvale {
namespace {

// Tries the four diagonal neighbours of each piece of the side to move and leaves it to
// CanMovePiece to refuse squares off the board. The order is fixed, so the same random numbers
// choose the same moves.
std::vector<TScriptMove> LegalMoves(const TGame& game) {
  std::vector<TScriptMove> moves;
  for (int n = 0; n < NbrPieces; ++n) {
    if (game.Piece(n).Side != game.Turn()) continue;
    const TSquare from = game.Piece(n).Square;
    for (int dc : {-1, 1})
      for (int dr : {-1, 1})
        if (game.CanMovePiece(from, {from.X + dc, from.Y + dr}))
          moves.push_back({from, {from.X + dc, from.Y + dr}});
  }
  return moves;
}

// The position alone; the history is compared against the line of play.
struct TPosition {
  std::array<std::array<int, NbrRows>, NbrCols> Cells{};
  std::array<TSquare, NbrPieces> Squares{};
  TSide Turn = TSide::None;
  friend bool operator==(const TPosition&, const TPosition&) = default;
};

// Copies the cells and the pieces' own squares, two accounts of the same position, so a change to
// just one of them shows in the comparison.
TPosition PositionOf(const TGame& game) {
  TPosition p;
  for (int c = 0; c < NbrCols; ++c)
    for (int r = 0; r < NbrRows; ++r) p.Cells[c][r] = game.Cell(c, r);
  for (int n = 0; n < NbrPieces; ++n) p.Squares[n] = game.Piece(n).Square;
  p.Turn = game.Turn();
  return p;
}

struct TPlayStats {
  long Games = 0;
  long Actions = 0;
  long Wins = 0;
  long Undos = 0;
  long Redos = 0;
  long Rewinds = 0;
};

// One game of random legal moves mixed with undo, redo and rewind. Since
// every position is reached by a unique history, the game must stand
// exactly as it stood the last time its history had the present length.
testing::AssertionResult PlayOneGame(std::mt19937& rng, TPlayStats& stats) {
  // Gives 0 to below - 1. The distribution needs below to be at least 1, which is why the callers
  // first check for moves to undo or to play.
  auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng); };
  const int foxColumn = 2 * pick(4);
  const int firstTurn = pick(2);
  TGame game;
  game.Reset(foxColumn, firstTurn);
  // atLength[k] is the position after k moves, so it holds one entry more than line.
  std::vector<TPosition> atLength{PositionOf(game)};
  std::vector<TMoveRec> line;  // the moves that led to the newest position
  int movesAfterWin = -1;      // counts down once a side has won

  auto expectKnown = [&](const char* action) -> testing::AssertionResult {
    if (auto whole = GameIsConsistent(game); !whole) return whole << " after " << action;
    const auto k = static_cast<std::size_t>(game.MoveCount());
    const std::vector<TMoveRec>& history = game.History();
    // The bound on k comes first because atLength[k] relies on it, and it also keeps std::equal
    // inside line, which the history may match in part after an undo.
    if (k >= atLength.size() || !(PositionOf(game) == atLength[k]) ||
        !std::equal(history.begin(), history.end(), line.begin()))
      return testing::AssertionFailure() << action << " left a position the game never had";
    return testing::AssertionSuccess();
  };

  for (int step = 0; step < 200 && movesAfterWin != 0; ++step) {
    ++stats.Actions;
    const int roll = pick(100);
    // Taken before the action: undo and redo pass moves between the two stores, so the sum must
    // come out the same.
    const int sum = game.MoveCount() + game.RedoCount();
    // Of 100 rolls 8 undo, 22 redo and 2 rewind; the rest make a move, as does a roll whose store
    // is empty.
    if (roll < 8 && game.MoveCount() > 0) {
      ++stats.Undos;
      game.UndoMove();
      if (auto kept = StoresKeptTheirSum(game, sum); !kept) return kept;
      if (auto known = expectKnown("undo"); !known) return known;
    } else if (roll >= 8 && roll < 30 && game.RedoCount() > 0) {
      ++stats.Redos;
      game.RedoMove();
      if (auto kept = StoresKeptTheirSum(game, sum); !kept) return kept;
      if (auto known = expectKnown("redo"); !known) return known;
    } else if (roll >= 30 && roll < 32 && game.MoveCount() > 0) {
      ++stats.Rewinds;
      // y is below the present count, so a rewind takes back at least one move and may go to the
      // start.
      const int y = pick(game.MoveCount());
      for (int n = game.MoveCount(); n > y; --n) game.UndoMove();
      if (game.MoveCount() != y) return testing::AssertionFailure() << "rewind stopped early";
      if (auto kept = StoresKeptTheirSum(game, sum); !kept) return kept;
      if (auto known = expectKnown("rewind"); !known) return known;
    } else {
      const auto moves = LegalMoves(game);
      if (moves.empty()) break;
      const TScriptMove m = moves[static_cast<std::size_t>(pick(static_cast<int>(moves.size())))];
      const int wins = game.FoxWins() + game.HoundWins();
      game.MakeMove(game.Cell(m.From), m.To.X, m.To.Y);
      // A new move starts another branch. Undone moves left in the redo store would lead to
      // positions that the record drops below.
      game.ClearRedos();
      if (auto whole = GameIsConsistent(game); !whole) return whole << " after a move";
      const TMoveRec& made = game.History().back();
      if (!(made.FromSq == m.From) || !(made.ToSq == m.To))
        return testing::AssertionFailure() << "the history holds another move";
      // Cuts off what was undone before adding the new move. After five moves, two undos and a
      // move the count is 4: atLength shrinks to 4 entries and grows to 5, line shrinks to 3 and
      // grows to 4.
      atLength.resize(static_cast<std::size_t>(game.MoveCount()));
      atLength.push_back(PositionOf(game));
      line.resize(atLength.size() - 2);
      line.push_back(made);
      if (game.FoxWins() + game.HoundWins() > wins) {
        ++stats.Wins;
        // Sometimes the winner plays on; then the game ends soon after.
        if (movesAfterWin < 0) movesAfterWin = pick(3) == 0 ? 1 + pick(12) : 1;
      }
      // The winning move itself counts, so a value of 1 ends the game at once and 12 allows eleven
      // more moves. Undo, redo and rewind don't use it up.
      if (movesAfterWin > 0) --movesAfterWin;
    }
  }

  // The game as a saved file, read back onto a fresh board.
  std::vector<std::string> lines;
  for (const TMoveRec& m : game.History()) lines.push_back(MoveText(m.FromSq, m.ToSq));
  TGame loaded;
  // The move lines hold squares and nothing about the start, so the fox's column and the first
  // mover have to be set the same way before the replay.
  loaded.Reset(foxColumn, firstTurn);
  const TReplayResult result = ReplayMoveLines(loaded, SplitMoveLines(JoinMoveLines(lines)));
  if (!result.Complete)
    return testing::AssertionFailure()
           << "the saved game stops at line " << result.LineNumber << ": " << result.LineText;
  if (!(Snap(loaded) == Snap(game)))
    return testing::AssertionFailure()
           << "the saved game of " << lines.size() << " moves replays to another game";
  if (auto whole = GameIsConsistent(loaded); !whole) return whole << " after the replay";
  ++stats.Games;
  return testing::AssertionSuccess();
}

TEST(RandomPlay, TenThousandGamesKeepEveryInvariantAndReplayFromTheirFiles) {
  // The seed is fixed and one generator serves all games, so a failing game can be reached again
  // only by playing those before it. Another standard library may turn the same seed into other
  // games, as the distribution's method isn't prescribed.
  std::mt19937 rng(20261222);
  TPlayStats stats;
  for (int i = 0; i < 10000; ++i) ASSERT_TRUE(PlayOneGame(rng, stats)) << "game " << i;
  RecordProperty("games", static_cast<int>(stats.Games));
  RecordProperty("actions", static_cast<int>(stats.Actions));
  std::printf("%ld games, %ld actions, %ld wins, %ld undos, %ld redos, %ld rewinds\n", stats.Games,
              stats.Actions, stats.Wins, stats.Undos, stats.Redos, stats.Rewinds);
  // A run that never won, undid or rewound would prove little.
  EXPECT_GT(stats.Wins, 5000);
  EXPECT_GT(stats.Undos, 10000);
  EXPECT_GT(stats.Redos, 10000);
  EXPECT_GT(stats.Rewinds, 1000);
}

}  // namespace
}  // namespace tarnvale
