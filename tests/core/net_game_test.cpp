/*
 * Checks that a fox-and-hounds game, its undone moves included, survives being sent as text lines
 * and rebuilt on the other side. The path runs from NetGameOf through NetGameMessages and
 * FormatNetMessage to ParseNetMessage, a line collector and BuildNetGame. Later tests judge
 * received data against the game at hand: how many moves are new, whether a sender could have
 * added them, and whether a single move may be taken. Squares are zero-based column and row pairs,
 * so {0, 7} is a8 and {3, 4} is d5.
 */
#include "net_game.h"

#include <gtest/gtest.h>

#include "core_fixtures.h"
#include "support/invariants.h"

namespace tarnvale {
namespace {

// Sends a game as its lines and reads it back the way the other side does.
TNetGame Travel(const TNetGame& game) {
  TNetGame read;
  TNetLineCollector collector;
  for (const TNetMessage& message : NetGameMessages(game)) {
    const std::string line = FormatNetMessage(message);
    // The parser takes a line without its LF, so the last byte is dropped here.
    const TNetParsed parsed = ParseNetMessage(std::string_view(line).substr(0, line.size() - 1));
    EXPECT_TRUE(parsed.Message) << line;
    // A failed EXPECT does not stop the function, so this leaves before the empty optional is
    // dereferenced below.
    if (!parsed.Message) return {};
    if (const auto* header = std::get_if<TNetGameHeader>(&*parsed.Message)) {
      read = {header->Change, header->FoxColumn, header->FirstMover, header->Played, {},
              header->Start};
      // Begin has to come before the first Take, as the collector refuses moves while no total is
      // announced.
      collector.Begin(header->Total);
    } else {
      EXPECT_TRUE(collector.Take(std::get<TNetLine>(*parsed.Message)));
    }
  }
  EXPECT_TRUE(collector.Complete());
  read.Line = collector.Finish();
  return read;
}

// Compares the undone moves and the first mover besides the snapshot, so a rebuilt game has to
// agree on what can be redone too.
void ExpectSameGame(const TGame& a, const TGame& b) {
  EXPECT_EQ(Snap(a), Snap(b));
  EXPECT_EQ(a.RedoStore(), b.RedoStore());
  EXPECT_EQ(a.FirstMover(), b.FirstMover());
}

TEST(NetGame, AGameArrivesWithItsPlayedAndUndoneMoves) {
  struct TCase {
    const char* Name;
    int FoxColumn;
    int FirstTurn;
    // -1 plays nothing at all; 0 or more plays the script and then takes that many moves back.
    int Undone;
  };
  const TCase cases[] = {
      {"new game", 0, 0, -1},
      {"won and moved on", 0, 0, 0},
      {"three taken back", 0, 0, 3},
      {"all taken back", 0, 0, 12},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TGame game;
    game.Reset(c.FoxColumn, c.FirstTurn);
    if (c.Undone >= 0) {
      PlayLikeDrops(game, FoxWinScript());
      for (int i = 0; i < c.Undone; ++i) game.UndoMove();
    }
    const TNetGame sent = NetGameOf(game, c.FoxColumn, 17);
    const TNetGame read = Travel(sent);
    // The change count gets its own check because SameGame ignores it.
    EXPECT_EQ(read.Change, 17);
    EXPECT_TRUE(read.SameGame(sent));
    const auto built = BuildNetGame(read);
    ASSERT_TRUE(built);
    ExpectSameGame(*built, game);
    EXPECT_TRUE(GameIsConsistent(*built));
  }
}

TEST(NetGame, OptionsTravelWithTheGame) {
  for (int fox : {0, 2, 4, 6})
    for (int first : {0, 1}) {
      TGame game;
      game.Reset(fox, first);
      const auto built = BuildNetGame(Travel(NetGameOf(game, fox, 0)));
      ASSERT_TRUE(built);
      ExpectSameGame(*built, game);
    }
}

TEST(NetGame, ALoadedLineOfAnyStepsTravelsAsTheLoaderReadsIt) {
  // A loaded list may jump pieces across the board and move one side twice.
  TGame game;
  // The fox goes a8-d5 and then d5-e4 with no hound between, and b1-b4 ends on a light square.
  // BuildNetGame therefore must not hold a received line to the rules of play.
  ASSERT_TRUE(ReplayMoveLines(game, std::vector<std::string>{"a8-d5", "d5-e4", "b1-b4"}).Complete);
  const auto built = BuildNetGame(Travel(NetGameOf(game, 0, 3)));
  ASSERT_TRUE(built);
  ExpectSameGame(*built, game);
}

TEST(NetGame, ALineThatCannotBeReplayedBuildsNoGame) {
  // c4 is empty at the start, so there is no piece to lift; the next game puts the fox onto the
  // hound on b1; the third claims two played moves with a line of one.
  const TNetGame fromEmpty{0, 0, TSide::Fox, 1, {{{2, 3}, {3, 4}}}};
  const TNetGame ontoAPiece{0, 0, TSide::Fox, 1, {{{0, 7}, {1, 0}}}};
  const TNetGame playedPastTheLine{0, 0, TSide::Fox, 2, {{{0, 7}, {1, 6}}}};
  EXPECT_FALSE(BuildNetGame(fromEmpty));
  EXPECT_FALSE(BuildNetGame(ontoAPiece));
  EXPECT_FALSE(BuildNetGame(playedPastTheLine));
}

// The fox on d5, the hounds on b1, d1, f3 and g2: no options' start.
TPosition SetUpStart() {
  return {{3, 4}, {{{1, 0}, {3, 0}, {5, 2}, {6, 1}}}, TSide::Fox};
}

TEST(NetGame, AGameFromASetUpStartArrivesWithItsStart) {
  TGame game;
  ASSERT_TRUE(game.SetUp(SetUpStart()));
  game.MakeMove(0, 2, 3);                  // d5-c4
  // The hound is looked up by its square g2, so the test does not depend on the number SetUp gave
  // it.
  game.MakeMove(game.Cell({6, 1}), 7, 2);  // g2-h3
  game.UndoMove();
  const TNetGame sent = NetGameOf(game, NetFoxColumn(game), 5);
  ASSERT_TRUE(sent.Start);
  const TNetGame read = Travel(sent);
  EXPECT_TRUE(read.SameGame(sent));
  const auto built = BuildNetGame(read);
  ASSERT_TRUE(built);
  EXPECT_TRUE(built->StartsFromSetUp());
  ExpectSameGame(*built, game);
}

TEST(NetGame, AStartTravelsAsOptionsWhenItIsTheirs) {
  TNetGame game;
  // A start the options can express is stored as fox column and first mover with Start left empty;
  // the other one below is kept as a position.
  SetNetStart(game, OptionsStart(4, TSide::Hound));
  EXPECT_FALSE(game.Start);
  EXPECT_EQ(game.FoxColumn, 4);
  EXPECT_EQ(game.FirstMover, TSide::Hound);
  TPosition shuffled = SetUpStart();
  std::swap(shuffled.Hounds[0], shuffled.Hounds[3]);
  SetNetStart(game, shuffled);
  ASSERT_TRUE(game.Start);
  EXPECT_EQ(*game.Start, Normalized(SetUpStart()));
  // Either way to the same start is the same game.
  TNetGame asOptions{0, 4, TSide::Hound, 0, {}};
  TNetGame asPosition = asOptions;
  asPosition.Start = OptionsStart(4, TSide::Hound);
  // Comparing the Start fields alone would not do: one is empty and the other holds the position
  // the options stand for.
  EXPECT_TRUE(asOptions.SameGame(asPosition));
}

TEST(NetGame, ALineThatCannotBeReplayedFromItsSetUpStartBuildsNoGame) {
  TNetGame game{0, 0, TSide::Fox, 1, {{{0, 7}, {1, 6}}}};  // the options' fox move
  game.Start = SetUpStart();
  EXPECT_FALSE(BuildNetGame(game));
  game.Line = {{{3, 4}, {2, 3}}};
  EXPECT_TRUE(BuildNetGame(game));
}

TEST(NetGame, GamesDifferInAnyPartButTheirChangeCount) {
  const TNetGame base{4, 2, TSide::Fox, 1, {{{2, 7}, {1, 6}}, {{1, 0}, {0, 1}}}};
  TNetGame later = base;
  later.Change = 9;
  EXPECT_TRUE(base.SameGame(later));
  TNetGame other = base;
  other.FoxColumn = 4;
  EXPECT_FALSE(base.SameGame(other));
  other = base;
  other.FirstMover = TSide::Hound;
  EXPECT_FALSE(base.SameGame(other));
  other = base;
  other.Played = 2;
  EXPECT_FALSE(base.SameGame(other));
  other = base;
  other.Line.pop_back();
  EXPECT_FALSE(base.SameGame(other));
  other = base;
  other.Line[1].To = {2, 1};
  EXPECT_FALSE(base.SameGame(other));
  other = base;
  other.Start = SetUpStart();
  EXPECT_FALSE(base.SameGame(other));
}

TEST(NetNewMoves, CountsOnlyMovesThisWindowNeverHad) {
  const auto line = [](std::size_t moves) {
    std::vector<TMoveLine> l;
    for (std::size_t i = 0; i < moves; ++i)
      l.push_back({FoxWinScript()[i].From, FoxWinScript()[i].To});
    return l;
  };
  const auto game = [&](std::size_t moves, int played, int fox = 0) {
    return TNetGame{0, fox, TSide::Fox, played, line(moves)};
  };
  struct TCase {
    const char* Name;
    TNetGame Mine;
    TNetGame Theirs;
    // In these cases the number is the played moves of Theirs beyond the beginning both lines
    // share, and 0 once the starts differ. Ten moves against twelve played gives 2; twelve known
    // with eleven played gives 0, as the twelfth was already known though taken back.
    int New;
  };
  TNetGame other = game(10, 10);
  // Differs from the script in its tenth move, so against a ten-move line nine are shared and one
  // is new.
  other.Line[9] = {FoxWinScript()[9].From, {6, 3}};
  TNetGame fromSetUp = game(12, 12);
  fromSetUp.Start = SetUpStart();
  const TCase cases[] = {
      {"the same game", game(10, 10), game(10, 10), 0},
      {"two moves made meanwhile", game(10, 10), game(12, 12), 2},
      {"a move this window took back, made again", game(12, 11), game(12, 12), 0},
      {"another move where this window took one back", game(10, 9), other, 1},
      {"a line with moves to redo was agreed on", game(12, 12), game(12, 9), 0},
      {"behind this window's played moves", game(10, 10), game(8, 8), 0},
      {"other options", game(10, 10), game(12, 12, 2), 0},
      {"another start", game(10, 10), fromSetUp, 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(NetNewMoves(c.Mine, c.Theirs), c.New) << c.Name;
}

// A game that arrives on a return may add only what its sender could have
// done meanwhile: its own side's legal steps, in its turns.
TEST(NetMovesAddedBy, TakesOnlyTheSendersOwnLegalMovesOnTopOfTheGameHad) {
  const auto game = [](std::size_t moves, int change, int played = -1) {
    TNetGame g{change, 0, TSide::Fox, played < 0 ? static_cast<int>(moves) : played, {}};
    for (std::size_t i = 0; i < moves; ++i)
      g.Line.push_back({FoxWinScript()[i].From, FoxWinScript()[i].To});
    return g;
  };
  TNetGame rewritten = game(5, 5);
  rewritten.Line[1] = rewritten.Line[3];
  TNetGame jump = game(5, 5);
  const TSquare from = jump.Line[4].From;
  // Goes two columns and two rows away, turning inwards where needed to stay on the board: 5
  // becomes 3 and 1 becomes 3.
  jump.Line[4].To = {from.X >= 2 ? from.X - 2 : from.X + 2, from.Y >= 2 ? from.Y - 2 : from.Y + 2};
  TNetGame otherOptions = game(5, 5);
  otherOptions.FoxColumn = 2;
  // From a set-up start the fox steps d5-c4; from the options it cannot.
  const TNetGame setUp{3, 0, TSide::Fox, 0, {}, SetUpStart()};
  TNetGame setUpMoved{4, 0, TSide::Fox, 1, {{{3, 4}, {2, 3}}}, SetUpStart()};
  TNetGame otherStart = setUpMoved;
  otherStart.Start.reset();
  struct TCase {
    const char* Name;
    TNetGame Base;
    TNetGame Theirs;
    TSide Sender;
    // No value means the game is refused, which also covers a game with nothing added. An accepted
    // one raises the change count by one for each move added: 4 to 5 for one move, 10 to 12 for
    // two.
    std::optional<int> Added;
  };
  // In the script, move five is the fox's and move six the hounds', so adding both fails for one
  // sender. Moves eleven and twelve are both the fox's, as the eleventh wins and the winner keeps
  // the turn.
  const TCase cases[] = {
      {"the sender's one move", game(4, 4), game(5, 5), TSide::Fox, 1},
      {"a move of the receiver's side", game(4, 4), game(5, 5), TSide::Hound, std::nullopt},
      {"the receiver's move among the sender's", game(4, 4), game(6, 6), TSide::Fox, std::nullopt},
      {"a fox that won keeps its turn", game(10, 10), game(12, 12), TSide::Fox, 2},
      {"a change count that does not fit", game(4, 4), game(5, 50), TSide::Fox, std::nullopt},
      {"an earlier move rewritten", game(4, 4), rewritten, TSide::Fox, std::nullopt},
      {"a jump", game(4, 4), jump, TSide::Fox, std::nullopt},
      {"moves left to redo", game(4, 4), game(6, 5, 5), TSide::Fox, std::nullopt},
      {"other options", game(4, 4), otherOptions, TSide::Fox, std::nullopt},
      {"the sender's move from a set-up start", setUp, setUpMoved, TSide::Fox, 1},
      {"the same move from another start", setUp, otherStart, TSide::Fox, std::nullopt},
      {"nothing added", game(4, 4), game(4, 4), TSide::Fox, std::nullopt},
      {"fewer moves", game(6, 6), game(4, 4), TSide::Fox, std::nullopt},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(NetMovesAddedBy(c.Base, c.Theirs, c.Sender), c.Added) << c.Name;
}

TEST(CheckNetMove, TakesOnlyTheSendersLegalMoveInItsTurnAndPlace) {
  TGame game;  // fox on a8, the fox to move
  struct TCase {
    const char* Name;
    TNetMove Move;
    TSide Sender;
    std::optional<TNetReason> Breach;
  };
  const TCase cases[] = {
      {"the fox's first step", {1, {{0, 7}, {1, 6}}}, TSide::Fox, {}},
      {"numbered ahead", {2, {{0, 7}, {1, 6}}}, TSide::Fox, TNetReason::OutOfOrder},
      {"numbered as the last move", {0, {{0, 7}, {1, 6}}}, TSide::Fox, TNetReason::OutOfOrder},
      {"the hounds out of turn", {1, {{1, 0}, {0, 1}}}, TSide::Hound, TNetReason::NotYourTurn},
      {"a hound moved by the fox", {1, {{1, 0}, {0, 1}}}, TSide::Fox, TNetReason::NotYourSide},
      {"from an empty square", {1, {{2, 5}, {3, 4}}}, TSide::Fox, TNetReason::NotYourSide},
      {"two squares", {1, {{0, 7}, {2, 5}}}, TSide::Fox, TNetReason::Illegal},
      {"straight up", {1, {{0, 7}, {0, 6}}}, TSide::Fox, TNetReason::Illegal},
  };
  for (const TCase& c : cases) EXPECT_EQ(CheckNetMove(game, c.Move, c.Sender), c.Breach) << c.Name;

  // After a won position the winner keeps the turn, and its move is taken.
  PlayLikeDrops(game, {FoxWinScript().begin(), FoxWinScript().begin() + 11});
  ASSERT_EQ(game.Turn(), TSide::Fox);
  EXPECT_EQ(CheckNetMove(game, {12, {{4, 1}, {5, 0}}}, TSide::Fox), std::nullopt);
  EXPECT_EQ(CheckNetMove(game, {12, {{2, 1}, {1, 2}}}, TSide::Hound), TNetReason::NotYourTurn);
}

TEST(TNetLineCollector, TakesOnlyTheNextMovesUpToTheTotal) {
  TNetLineCollector collector;
  const TMoveLine m{{0, 7}, {1, 6}};
  EXPECT_FALSE(collector.Take({1, {m}})) << "nothing announced";
  collector.Begin(3);
  EXPECT_FALSE(collector.Take({2, {m}})) << "a gap";
  // The number is that of the line's first move: moves 1 and 2 are taken here, so 3 is due next.
  EXPECT_TRUE(collector.Take({1, {m, m}}));
  EXPECT_FALSE(collector.Take({2, {m}})) << "again";
  EXPECT_FALSE(collector.Take({3, {m, m}})) << "past the total";
  EXPECT_FALSE(collector.Complete());
  // The refused lines before have left the count alone, so move 3 still fits and fills the total.
  EXPECT_TRUE(collector.Take({3, {m}}));
  EXPECT_TRUE(collector.Complete());
  EXPECT_EQ(collector.Finish().size(), 3u);
  EXPECT_FALSE(collector.Collecting());
  collector.Begin(0);
  EXPECT_TRUE(collector.Complete()) << "an empty game is whole at once";
}

}  // namespace
}  // namespace tarnvale
