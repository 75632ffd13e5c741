#include <gtest/gtest.h>

#include "core_fixtures.h"
#include "support/invariants.h"

namespace tarnvale {
namespace {

// Input handled while a win is shown (the view pumps events there) can
// change the position under a redo store taken back from another one.
class StaleRedoTest : public testing::Test {
 protected:
  void SetUp() override {
    Game.SetView(&View);
    Game.Reset(0, 0);
    const auto& script = FoxWinScript();
    ASSERT_NO_FATAL_FAILURE(PlayLikeDrops(Game, {script.begin(), script.begin() + 11}));
    ASSERT_EQ(Game.FoxWins(), 1);
    Game.UndoMove();  // the fox's winning step d3-e2 now waits on the store
  }

  TGame Game;
  TRecordingView View{&Game};
};

TEST_F(StaleRedoTest, RedoDuringTheSameMoveMadeByHandMakesNoNullMove) {
  View.DuringWinCounts = [this] {
    View.DuringWinCounts = nullptr;
    Game.RedoMove();  // R pressed right after the drop
  };
  Game.MakeMove(0, 4, 1);
  Game.ClearRedos();
  EXPECT_EQ(Game.MoveCount(), 11);
  EXPECT_EQ(Game.History().back().FromSq, (TSquare{3, 2}));
  EXPECT_TRUE(GameIsConsistent(Game));
}

TEST_F(StaleRedoTest, RedoOntoAnOccupiedSquareDropsTheStore) {
  // A loaded line may move any piece: the hound on f3 goes up to e2,
  // where the fox's step on the store would go.
  Game.MakeMove(3, 4, 1);
  ASSERT_EQ(Game.RedoCount(), 1);
  const TSnapshot before = Snap(Game);
  TGame unjudged = Game;
  unjudged.SetView(nullptr);
  Game.RedoMove();
  EXPECT_EQ(Snap(Game), before);
  EXPECT_EQ(Game.RedoCount(), 0);
  EXPECT_TRUE(PositionIsConsistent(Game));
  unjudged.RedoMoveUnjudged();
  EXPECT_EQ(Snap(unjudged), before);
  EXPECT_EQ(unjudged.RedoCount(), 0);
}

}  // namespace
}  // namespace tarnvale
