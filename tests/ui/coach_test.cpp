/*
 * These tests play single moves from set-up positions with the coach switched on or off, then read
 * its bar, its menu action and its Told signal. The fixture waits for the solver store first, and
 * each test then sets a position and plays a move through the window. A table of cases fixes which
 * moves draw a warning and what it says; the other tests press the bar's buttons or seat a network
 * player.
 */
#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>

#include "coach.h"
#include "coach_bar.h"
#include "main_menu.h"
#include "solver_store.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

TPosition At(const char* fox, std::array<const char*, 4> hounds, TSide turn) {
  TPosition p;
  p.Fox = Sq(fox);
  for (int i = 0; i < NbrHounds; ++i) p.Hounds[i] = Sq(hounds[i]);
  p.Turn = turn;
  return Normalized(p);
}

// The fox wins in 11 with b7-a6 or b7-c6; b7-a8 lets the hounds win.
const TPosition FoxWins = At("b7", {"b1", "d1", "g2", "h1"}, TSide::Fox);

class TCoachTest : public TWindowTest {
 protected:
  void SetUp() override {
    TWindowTest::SetUp();
    // The tests read the bar straight after a move, without waiting, so the solving has to be over
    // before the first one is played.
    TSolverStore::Instance().Wait();
  }
  void StartFrom(const TPosition& p) { ASSERT_TRUE(W().Model.SetUp(p)); }
  void TurnOn() { W().MainMenu->CoachAct->trigger(); }
  TCoachBar& Bar() const { return *W().Coach->Bar(); }
  // The text must match the whole caption, with the & that marks its shortcut key.
  QPushButton* Button(const QString& text) const {
    for (auto* b : Bar().findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }
};

// The move is the one that draws a warning in the table below, so the hidden bar shows that the
// coach is off.
TEST_F(TCoachTest, IsOffUntilChosenAndThenSaysNothingOfAGoodMove) {
  EXPECT_FALSE(W().MainMenu->CoachAct->isChecked());
  StartFrom(FoxWins);
  Play({"b7-a8"});
  EXPECT_TRUE(Bar().isHidden());
}

struct TCoachCase {
  const char* Name;
  TPosition Start;
  const char* Move;
  bool Warns;
  const char* Said;  // a part of the warning
};

void PrintTo(const TCoachCase& c, std::ostream* out) {
  *out << c.Name;
}

class TCoachCases : public TCoachTest, public ::testing::WithParamInterface<TCoachCase> {};

TEST_P(TCoachCases, WarnOnlyOfAWinThrownAway) {
  const TCoachCase& c = GetParam();
  TurnOn();
  StartFrom(c.Start);
  // Made after the set-up, so that it counts only what the move itself causes.
  QSignalSpy told(W().Coach, &TCoach::Told);
  Play({c.Move});
  EXPECT_EQ(Bar().isVisible(), c.Warns);
  EXPECT_EQ(told.count(), c.Warns ? 1 : 0);
  // A quiet case has no signal to read, so at(0) is reached only after a warning.
  if (c.Warns) {
    EXPECT_TRUE(Bar().Text().contains(QString::fromLatin1(c.Said))) << Bar().Text().toStdString();
    EXPECT_EQ(told.at(0).at(0).toString(), Bar().Text());
  }
}

// The same b7-a8 warns from FoxWins but not in the last case, where a hound on c2 instead of b1
// leaves the fox no win to lose.
INSTANTIATE_TEST_SUITE_P(
    Cases, TCoachCases,
    ::testing::Values(
        TCoachCase{"AWinKept", FoxWins, "b7-a6", false, ""},
        TCoachCase{"AWinThrownToALoss", FoxWins, "b7-a8", true,
                   "before it, the fox won in 11 moves. Now the hounds win in 42 moves."},
        TCoachCase{"TheHoundsWinThrownToALoss", At("b7", {"b1", "d1", "g2", "h1"}, TSide::Hound),
                   "g2-f3", true,
                   "before it, the hounds won in 41 moves. Now the fox wins in 12 moves."},
        TCoachCase{"AWinThrownToNoWinner", At("f7", {"a8", "g8", "c8", "h5"}, TSide::Fox), "f7-g6",
                   true, "the fox won in 2 moves. Now neither side can force a win."},
        TCoachCase{"NoWinToThrow", At("b7", {"c2", "d1", "g2", "h1"}, TSide::Fox), "b7-a8", false,
                   ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TCoachTest, TakeBackUndoesTheMoveAndPlayOnLeavesIt) {
  TurnOn();
  StartFrom(FoxWins);
  Play({"b7-a8"});
  ASSERT_TRUE(Bar().isVisible());
  QTest::mouseClick(Button(QObject::tr("Play o&n")), Qt::LeftButton);
  EXPECT_TRUE(Bar().isHidden());
  EXPECT_EQ(G().MoveCount(), 1);
  // Back to the start, so that the same move can bring the bar up again for the other button.
  W().Model.Undo();
  Play({"b7-a8"});
  ASSERT_TRUE(Bar().isVisible());
  QTest::mouseClick(Button(QObject::tr("&Take back")), Qt::LeftButton);
  EXPECT_EQ(G().MoveCount(), 0);
  EXPECT_TRUE(Bar().isHidden());
}

TEST_F(TCoachTest, ShowTheBestMoveNamesAFastestWinAndTellsIt) {
  TurnOn();
  StartFrom(FoxWins);
  Play({"b7-a8"});
  // Made after the warning, so the one signal counted is the button's answer.
  QSignalSpy told(W().Coach, &TCoach::Told);
  QPushButton* best = Button(QObject::tr("Show the &best move"));
  QTest::mouseClick(best, Qt::LeftButton);
  ASSERT_EQ(told.count(), 1);
  const QString said = told.at(0).at(0).toString();
  EXPECT_TRUE(said == "The best move was b7-a6." || said == "The best move was b7-c6.")
      << said.toStdString();
  EXPECT_TRUE(Bar().Text().endsWith(said));
  EXPECT_FALSE(best->isEnabled());
}

TEST_F(TCoachTest, ANetworkGameIsNeverCoached) {
  TurnOn();
  StartFrom(FoxWins);
  TPlayers::TNetworkSeat seat;
  seat.MayMove = [] { return true; };
  // Both callbacks agree to everything, so the seat itself gives no reason to refuse the fox's
  // move.
  seat.Moving = [](TSquare, TSquare) { return true; };
  W().Players->SetNetworkSide(TSide::Fox, seat);
  EXPECT_FALSE(W().MainMenu->CoachAct->isEnabled());
  Play({"b7-a8"});
  EXPECT_TRUE(Bar().isHidden());
  W().Players->SetNetworkSide(TSide::None);
  EXPECT_TRUE(W().MainMenu->CoachAct->isEnabled());
}

}  // namespace
}  // namespace tarnvale
