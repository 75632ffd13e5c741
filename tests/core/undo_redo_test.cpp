/*
 * Exercises taking moves back and replaying them, with a recording view attached so that the calls
 * it receives are compared too. UndoMove shifts the latest move from the history to the redo
 * store, RedoMove replays it and judges it again, and RedoMoveUnjudged replays it without
 * announcing or counting a win. The snapshots do not cover the win tallies, which undo leaves
 * alone and a judged redo of a winning move raises, so the tests check those separately.
 */
#include <gtest/gtest.h>

#include "core_fixtures.h"
#include "support/invariants.h"

namespace tarnvale {
namespace {

class UndoRedoTest : public testing::Test {
 protected:
  void SetUp() override { Game.SetView(&View); }

  TGame Game;
  TRecordingView View{&Game};
};

TEST_F(UndoRedoTest, NothingToTakeBackOrReplayDoesNothing) {
  const TSnapshot start = Snap(Game);
  View.Calls.clear();
  Game.UndoMove();
  Game.RedoMove();
  EXPECT_EQ(Snap(Game), start);
  EXPECT_EQ(Game.MoveCount(), 0);
  EXPECT_EQ(Game.RedoCount(), 0);
  EXPECT_TRUE(View.Calls.empty());
}

TEST_F(UndoRedoTest, UndoOfAWinKeepsTheTallyAndRedoCountsItAgain) {
  Game.Reset(0, 1);
  ArrangePieces(Game, {3, 4}, {{{2, 3}, {4, 3}, {2, 5}, {5, 6}}});
  const TSnapshot before = Snap(Game);
  // Hound 4 steps from {5, 6} up to {4, 5}, the fox's last way out. Hounds normally only go down
  // the board, but MakeMove plays the step without testing its legality.
  Game.MakeMove(4, 4, 5);
  ASSERT_EQ(Game.HoundWins(), 1);
  ASSERT_EQ(Game.Turn(), TSide::Hound);

  View.Calls.clear();
  Game.UndoMove();
  // The turn goes to the side that moved; flipping it would hand it to the fox.
  EXPECT_EQ(Game.Turn(), TSide::Hound);
  EXPECT_EQ(Snap(Game), before);
  EXPECT_EQ(Game.HoundWins(), 1);
  EXPECT_EQ(Game.MoveCount(), 0);
  ASSERT_EQ(Game.RedoCount(), 1);
  EXPECT_EQ(Game.RedoStore()[0], (TMoveRec{4, {5, 6}, {4, 5}, 0}));
  // The whole list is compared in order, so an extra, missing or reordered view call fails here.
  EXPECT_EQ(View.Calls, (std::vector<std::string>{"placed 4", "turn 1", "redo", "delete"}));
  EXPECT_TRUE(View.Lines.empty());

  View.Messages.clear();
  Game.RedoMove();
  EXPECT_EQ(Game.HoundWins(), 2);
  EXPECT_EQ(View.Messages,
            (std::vector<std::string>{"We have a winner!!!\rCongratulations to Hounds"}));
  EXPECT_EQ(Game.Turn(), TSide::Hound);
  EXPECT_EQ(Game.RedoCount(), 0);
  EXPECT_EQ(View.Lines, (std::vector<std::string>{"f7-e6"}));
  EXPECT_TRUE(PositionIsConsistent(Game));
}

TEST_F(UndoRedoTest, UndoGivesTheTurnToTheMoverNotTheOtherSide) {
  // Two fox moves in a row, as a loaded list can make them.
  Game.MakeMove(0, 1, 6);
  Game.MakeMove(0, 2, 5);
  // The turn is back with the fox after its own second move, so MakeMove flips it whoever moved.
  // An undo that flipped it back would give the hounds the turn.
  ASSERT_EQ(Game.Turn(), TSide::Fox);
  Game.UndoMove();
  EXPECT_EQ(Game.Turn(), TSide::Fox);
  Game.UndoMove();
  EXPECT_EQ(Game.Turn(), TSide::Fox);
  EXPECT_EQ(Game.Piece(0).Square, (TSquare{0, 7}));
}

TEST_F(UndoRedoTest, UndosThenAsManyRedosGiveBackTheSameGame) {
  ASSERT_NO_FATAL_FAILURE(PlayLikeDrops(Game, FoxWinScript()));
  const int total = Game.MoveCount();
  const TSnapshot played = Snap(Game);
  const std::vector<std::string> lines = View.Lines;
  ASSERT_EQ(Game.FoxWins(), 2);

  // Each pass ends in the position it began with, so the next k starts from the full game again;
  // only the tally carries over.
  for (int k : {1, 5, total}) {
    SCOPED_TRACE(k);
    for (int i = 0; i < k; ++i) {
      Game.UndoMove();
      EXPECT_EQ(Game.MoveCount() + Game.RedoCount(), total);
      EXPECT_TRUE(PositionIsConsistent(Game));
    }
    EXPECT_EQ(View.Lines, std::vector<std::string>(lines.begin(), lines.end() - k));
    for (int i = 0; i < k; ++i) {
      Game.RedoMove();
      EXPECT_EQ(Game.MoveCount() + Game.RedoCount(), total);
    }
    EXPECT_EQ(Snap(Game), played);
    EXPECT_EQ(View.Lines, lines);
    EXPECT_EQ(Game.RedoCount(), 0);
  }
  // Every replayed winning move counts once more.
  EXPECT_EQ(Game.FoxWins(), 2 + 1 + 2 + 2);
}

TEST_F(UndoRedoTest, UnjudgedRedoOfAWinNeitherAnnouncesNorCountsIt) {
  Game.Reset(0, 1);
  ArrangePieces(Game, {3, 4}, {{{2, 3}, {4, 3}, {2, 5}, {5, 6}}});
  Game.MakeMove(4, 4, 5);
  const TSnapshot won = Snap(Game);
  Game.UndoMove();

  View.Calls.clear();
  View.Messages.clear();
  Game.RedoMoveUnjudged();
  EXPECT_EQ(Snap(Game), won);
  // The turn stays with the hounds, who won, as after the judged move.
  EXPECT_EQ(Game.Turn(), TSide::Hound);
  EXPECT_EQ(Game.HoundWins(), 1);
  EXPECT_TRUE(View.Messages.empty());
  // No "turn" call is expected, because the winning side keeps the turn.
  EXPECT_EQ(View.Calls, (std::vector<std::string>{"append f7-e6", "placed 4", "redo"}));
  EXPECT_EQ(Game.RedoCount(), 0);
}

// Stepping forward without judging leaves every position, turn and move
// list as the judged redo does, and the tallies as they were.
TEST_F(UndoRedoTest, UnjudgedRedosFollowTheJudgedOnesExceptForTheTallies) {
  ASSERT_NO_FATAL_FAILURE(PlayLikeDrops(Game, FoxWinScript()));
  TGame judged = Game;
  TRecordingView judgedView(&judged);
  // The copy needs a view of its own, or its judged wins would put "announce" into the calls
  // scanned below.
  judged.SetView(&judgedView);
  const TSnapshot played = Snap(Game);
  while (Game.MoveCount() > 0) {
    Game.UndoMove();
    judged.UndoMove();
  }
  const int wins = Game.FoxWins();
  while (Game.RedoCount() > 0) {
    // Marks where this step's calls begin, so the scan covers only what the unjudged redo sent.
    const std::size_t calls = View.Calls.size();
    Game.RedoMoveUnjudged();
    judged.RedoMove();
    ASSERT_EQ(Snap(Game), Snap(judged)) << Game.MoveCount();
    for (std::size_t i = calls; i < View.Calls.size(); ++i)
      EXPECT_NE(View.Calls[i], "announce") << Game.MoveCount();
  }
  EXPECT_EQ(Snap(Game), played);
  EXPECT_EQ(View.Lines, judgedView.Lines);
  EXPECT_EQ(Game.FoxWins(), wins);
  EXPECT_EQ(judged.FoxWins(), wins + 2);
  EXPECT_TRUE(GameIsConsistent(Game));
}

TEST_F(UndoRedoTest, UndoingEverythingRestoresTheStart) {
  ASSERT_NO_FATAL_FAILURE(PlayLikeDrops(Game, FoxWinScript()));
  while (Game.MoveCount() > 0) Game.UndoMove();
  TGame fresh;
  EXPECT_EQ(Snap(Game), Snap(fresh));
  // The newest redo entry is the first move, and it starts where its piece stands.
  ASSERT_EQ(Game.RedoCount(), 12);
  // Each undo appends to the store, so the last move lies at the front and the next one to replay
  // at the back.
  EXPECT_EQ(Game.RedoStore().back(), (TMoveRec{0, {0, 7}, {1, 6}, 2}));
  EXPECT_TRUE(View.Lines.empty());
}

TEST_F(UndoRedoTest, NewMoveAfterUndoEmptiesTheRedoStore) {
  ASSERT_NO_FATAL_FAILURE(PlayLikeDrops(Game, FoxWinScript()));
  Game.UndoMove();
  Game.UndoMove();
  ASSERT_EQ(Game.RedoCount(), 2);
  ASSERT_EQ(Game.Turn(), TSide::Fox);
  // The fox steps back to {2, 3} instead of replaying its stored move. MakeMove alone leaves the
  // redo store as it is, so this has to go through PlayLikeDrops.
  ASSERT_NO_FATAL_FAILURE(PlayLikeDrops(Game, {{{3, 2}, {2, 3}}}));
  EXPECT_EQ(Game.RedoCount(), 0);
  const TSnapshot after = Snap(Game);
  Game.RedoMove();
  EXPECT_EQ(Snap(Game), after);
  EXPECT_EQ(Game.MoveCount(), 11);
}

TEST_F(UndoRedoTest, UndoOfAMoveOntoItsOwnSquareKeepsThePiece) {
  // Start and target are both {1, 0}. An undo that put the piece back first and emptied the target
  // afterwards would wipe it off the board.
  Game.MakeMove(1, 1, 0);
  EXPECT_EQ(Game.Cell(1, 0), 1);
  Game.UndoMove();
  EXPECT_EQ(Game.Cell(1, 0), 1);
  EXPECT_TRUE(PositionIsConsistent(Game));
}

}  // namespace
}  // namespace tarnvale
