/*
 * Checks the Qt model against the plain rules by listening to its signals. TSignalLog turns what
 * it hears into short strings, worded like the calls TRecordingView keeps, so a test can compare a
 * whole sequence as one vector. The first test runs paired steps on the model and on a bare TGame;
 * the others look at jumps along a line, loaded lines, set-up positions and the started state. A
 * log hears only what is emitted after it is built, so the place where a test builds it decides
 * what counts as expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/core_fixtures.h"
#include "game_model.h"

namespace tarnvale {
namespace {

// The model's signals, named as the rules' callbacks are in TRecordingView.
class TSignalLog {
 public:
  // The connections capture this and last as long as the model, so a log must stay where it was
  // built, and the model must not emit once the log is gone.
  explicit TSignalLog(TGameModel& model) : Model(model) {
    // Makes a slot that records one fixed word. The word is captured by copy, because the
    // parameter is gone by the time a signal fires.
    const auto log = [this](std::string what) { return [this, what] { Calls.push_back(what); }; };
    QObject::connect(&model, &TGameModel::MovesAppended, [this](const QString& lines) {
      // One signal can carry several moves, one to a line. They are split so that a jump gives one
      // entry for each move, as the rules' own calls do.
      for (const QString& line : lines.split('\n', Qt::SkipEmptyParts))
        Calls.push_back("append " + line.toStdString());
    });
    QObject::connect(&model, &TGameModel::LastMovesRemoved, [this](int count) {
      // A count of 3 becomes three "delete" entries, to line up with three separate undos on the
      // bare game.
      Calls.insert(Calls.end(), static_cast<std::size_t>(count), "delete");
    });
    QObject::connect(&model, &TGameModel::MovesCleared, log("clear"));
    QObject::connect(&model, &TGameModel::PiecePlaced,
                     [this](int n) { Calls.push_back("placed " + std::to_string(n)); });
    QObject::connect(&model, &TGameModel::TurnChanged, [this] {
      // The side is read from the game when the signal arrives, so this also checks that the turn
      // is already set by then.
      Calls.push_back(std::string("turn ") + SideCode(Model.Game().Turn()));
    });
    QObject::connect(&model, &TGameModel::WinCountsChanged, log("wins"));
    QObject::connect(&model, &TGameModel::WinnerFound, [this](const QString& message) {
      Calls.push_back("announce");
      Messages.push_back(message.toStdString());
    });
    QObject::connect(&model, &TGameModel::RedoStoreChanged, log("redo"));
    QObject::connect(&model, &TGameModel::GameReset, log("reset"));
  }

  TGameModel& Model;
  std::vector<std::string> Calls;
  std::vector<std::string> Messages;
};

// Whatever the window's objects follow, they hear every change the rules
// make, once and in the rules' order: the same game played on a bare TGame
// and through the model gives the same calls, with the model's reset last.
TEST(TGameModelTest, SignalsEveryChangeOfTheRulesInTheirOrder) {
  TGameModel model;
  TSignalLog log(model);
  TGame bare;
  TRecordingView view(&bare);
  bare.SetView(&view);

  // Paired by index with bareSteps: both lists need the same length and order, and each step
  // starts from the game the one before it left.
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"reset", [&] { model.Reset(2, 1); }},
      {"play to a fox win and on",
       [&] {
         model.Reset(0, 0);
         for (const auto& m : FoxWinScript()) model.Play(m.From, m.To);
       }},
      {"undo three", [&] { model.Undo(), model.Undo(), model.Undo(); }},
      {"redo one", [&] { model.Redo(); }},
      {"a move clears the redos",
       [&] {
         const TMoveRec& next = model.Game().RedoStore().back();
         model.Undo();
         model.Play(next.FromSq, next.ToSq);
       }},
  };
  const std::vector<std::function<void()>> bareSteps = {
      [&] { bare.Reset(2, 1); },
      [&] {
        bare.Reset(0, 0);
        for (const auto& m : FoxWinScript()) {
          bare.MakeMove(bare.Cell(m.From), m.To.X, m.To.Y);
          // MakeMove alone leaves the redo store as it is; Play on the model is expected to equal
          // the move followed by this clearing.
          bare.ClearRedos();
        }
      },
      [&] { bare.UndoMove(), bare.UndoMove(), bare.UndoMove(); },
      [&] { bare.RedoMove(); },
      [&] {
        const TMoveRec next = bare.RedoStore().back();
        bare.UndoMove();
        bare.MakeMove(bare.Cell(next.FromSq), next.ToSq.X, next.ToSq.Y);
        bare.ClearRedos();
      },
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Both logs are emptied before each step, so a mismatch is reported under the step that caused
    // it. The messages are kept for the whole run.
    log.Calls.clear();
    view.Calls.clear();
    steps[i].second();
    bareSteps[i]();
    std::vector<std::string> expected = view.Calls;
    // GameReset has no counterpart among the rules' calls, so it is put in by hand after the first
    // "redo", the one that ends the reset. This picks the steps by the start of their names, and
    // such a step must record a "redo" for the insertion point to exist.
    if (steps[i].first.starts_with("reset") || steps[i].first.starts_with("play"))
      expected.insert(std::find(expected.begin(), expected.end(), "redo") + 1, "reset");
    EXPECT_EQ(log.Calls, expected) << steps[i].first;
    // Equal calls could still hide different positions, so the states are compared as well.
    EXPECT_EQ(Snap(model.Game()), Snap(bare)) << steps[i].first;
  }
  EXPECT_EQ(log.Messages, view.Messages);
  // Moves 11 and 12 win, and the redo replays move 12.
  EXPECT_EQ(log.Messages.size(), 3u);
  EXPECT_EQ(model.Game().RedoCount(), 0);
}

// A jump along the line, however long, reaches the views in one go; the
// way forward over the two wins neither announces nor counts them again.
TEST(TGameModelTest, GoToTellsAJumpOnceAndJudgesNothingAgain) {
  TGameModel model;
  model.Reset(0, 0);
  for (const auto& m : FoxWinScript()) model.Play(m.From, m.To);
  const TSnapshot played = Snap(model.Game());
  const int foxWins = model.Game().FoxWins();
  // Built after the script is played, so its two wins are not in the log and an empty Messages
  // below means the jump announced nothing.
  TSignalLog log(model);
  int removals = 0;
  int appends = 0;
  // Counted apart from the log, which spreads one signal over many entries and so cannot show that
  // there was a single emission.
  QObject::connect(&model, &TGameModel::LastMovesRemoved, [&] { ++removals; });
  QObject::connect(&model, &TGameModel::MovesAppended, [&] { ++appends; });
  const std::vector<std::string> pieces = {"placed 0", "placed 1", "placed 2", "placed 3",
                                           "placed 4"};

  model.GoTo(3);
  // From move 12 back to move 3 is nine removals.
  std::vector<std::string> expected(9, "delete");
  expected.insert(expected.end(), pieces.begin(), pieces.end());
  expected.insert(expected.end(), {"turn 1", "redo"});
  EXPECT_EQ(log.Calls, expected);
  EXPECT_EQ(removals, 1);
  EXPECT_EQ(model.Game().MoveCount(), 3);
  EXPECT_EQ(model.Game().RedoCount(), 9);

  log.Calls.clear();
  model.GoTo(12);
  expected.clear();
  // Index 3 is the fourth move, the first one the jump replays; the nine entries come from one
  // signal.
  for (std::size_t i = 3; i < FoxWinScript().size(); ++i)
    expected.push_back("append " + MoveText(FoxWinScript()[i].From, FoxWinScript()[i].To));
  // Each piece is placed once for the whole jump, not once for each move.
  expected.insert(expected.end(), pieces.begin(), pieces.end());
  // The fox won on the last two moves, so the turn stays its own.
  expected.insert(expected.end(), {"turn 2", "redo"});
  EXPECT_EQ(log.Calls, expected);
  EXPECT_EQ(appends, 1);
  EXPECT_TRUE(log.Messages.empty());
  EXPECT_EQ(model.Game().FoxWins(), foxWins);
  EXPECT_EQ(Snap(model.Game()), played);
  EXPECT_EQ(model.Game().RedoCount(), 0);

  // Beyond either end of the line it stops at the end.
  model.GoTo(-5);
  EXPECT_EQ(model.Game().MoveCount(), 0);
  model.GoTo(99);
  EXPECT_EQ(Snap(model.Game()), played);
}

TEST(TGameModelTest, SetGameSetsAWonLineAsAJumpWithoutTellingOrCountingItsWins) {
  TGame played;
  played.Reset(0, 0);
  PlayLikeDrops(played, FoxWinScript());  // two wins: the last two moves
  std::vector<TMoveLine> line;
  for (const auto& m : FoxWinScript()) line.push_back({m.From, m.To});

  TGameModel model;
  model.Reset(0, 0);
  TSignalLog log(model);
  // The last argument is how many moves of the line stay played; here it is all 12.
  model.SetGame(0, 0, line, 12);
  EXPECT_TRUE(log.Messages.empty());
  EXPECT_EQ(std::count(log.Calls.begin(), log.Calls.end(), "wins"), 0);
  EXPECT_EQ(model.Game().FoxWins(), 0);
  EXPECT_EQ(Snap(model.Game()), Snap(played)) << "the won position keeps the winner's turn";

  // Taken back to its played moves, the rest waits to be redone.
  model.SetGame(0, 0, line, 5);
  EXPECT_EQ(model.Game().MoveCount(), 5);
  // The line has 12 moves and 5 are played, which leaves 7.
  EXPECT_EQ(model.Game().RedoCount(), 7);
  EXPECT_EQ(model.Game().FoxWins(), 0);
  EXPECT_TRUE(log.Messages.empty());
}

TEST(TGameModelTest, ASetUpPositionIsANewGameAndAnUnplayableOneChangesNothing) {
  TGameModel model;
  model.Reset(2, 0);
  TSignalLog log(model);
  // The fox on row 1 is already past the hounds, which all stand on row 2 and advance to higher
  // rows, so there is nothing left to play.
  const TPosition won{{4, 1}, {{{1, 2}, {3, 2}, {5, 2}, {7, 2}}}, TSide::Fox};
  EXPECT_FALSE(model.SetUp(won));
  // A refused position must not emit even one signal, or the views would redraw for nothing.
  EXPECT_TRUE(log.Calls.empty());
  const TPosition start{{3, 4}, {{{7, 0}, {0, 1}, {5, 2}, {2, 3}}}, TSide::Hound};
  EXPECT_TRUE(model.SetUp(start));
  EXPECT_EQ(log.Calls.back(), "reset");
  EXPECT_TRUE(model.Game().StartsFromSetUp());
  EXPECT_EQ(model.Game().Turn(), TSide::Hound);
}

TEST(TGameModelTest, AGameFromAPositionIsAnOptionsGameWhenTheOptionsGiveItsStart) {
  struct TCase {
    TPosition Start;
    bool SetUp;
  };
  const TCase cases[] = {{OptionsStart(6, TSide::Hound), false},
                         {{{3, 4}, {{{7, 0}, {0, 1}, {5, 2}, {2, 3}}}, TSide::Hound}, true}};
  for (const TCase& c : cases) {
    TGameModel model;
    // One step of the first hound to the next row, for example from (7, 0) to (6, 1) in the second
    // case.
    const std::vector<TMoveLine> line{{c.Start.Hounds[0], {c.Start.Hounds[0].X - 1, 1}}};
    // Stops here on a refusal, since the checks below would then look at a model without the game.
    ASSERT_TRUE(model.SetGame(c.Start, line, 1));
    EXPECT_EQ(model.Game().StartsFromSetUp(), c.SetUp);
    EXPECT_EQ(model.Game().StartPosition(), c.Start);
    EXPECT_EQ(model.Game().MoveCount(), 1);
  }
}

TEST(TGameModelTest, StartsWhenTheFirstGameIsSetUp) {
  TGameModel model;
  EXPECT_FALSE(model.Started());
  model.Reset(0, 0);
  EXPECT_TRUE(model.Started());
}

}  // namespace
}  // namespace tarnvale
