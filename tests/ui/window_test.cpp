#include "window_fixture.h"

namespace tarnvale {
namespace {

TEST_F(TWindowTest, OpensOnAFreshGame) {
  EXPECT_EQ(W().windowTitle(), "Tarnvale V2.3");
  EXPECT_TRUE(ControlsMatchGame());
  EXPECT_EQ(G().MoveCount(), 0);
  EXPECT_EQ(W().TurnLbl->text(), "Fox moves");
}

}  // namespace
}  // namespace tarnvale
