/*
 * Plays 2000 random games and checks that each, written as PGN and read again, keeps its start,
 * tags and moves, and that all of them joined in one file keep their moves. RandomStart supplies a
 * playable position, RandomGame plays legal moves from it, and the test sends the outcome through
 * RecordOf, WritePgn and ReadPgn.
 */
#include <gtest/gtest.h>

#include <random>

#include "dark_squares.h"
#include "pgn.h"

namespace tarnvale {
namespace {

// A start no game rule refuses: the options' or five random dark squares.
TPosition RandomStart(std::mt19937& random) {
  if (random() % 4 == 0)
    return OptionsStart(2 * static_cast<int>(random() % 4),
                        random() % 2 ? TSide::Fox : TSide::Hound);
  // Squares are drawn independently, so two pieces may land on one; a position CheckPosition
  // refuses is thrown away and drawn anew.
  for (;;) {
    TPosition p;
    for (int n = 0; n < NbrPieces; ++n)
      PieceSquareOf(p, n) = DarkSquare(static_cast<int>(random() % DarkSquareCount));
    p.Turn = random() % 2 ? TSide::Fox : TSide::Hound;
    if (CheckPosition(p) == TPositionError::None) return p;
  }
}

// Plays random legal moves on a game as a person would, until Tarnvale's
// rules end it or a length is reached.
TGame RandomGame(std::mt19937& random) {
  TGame game;
  game.SetUp(RandomStart(random));
  const int length = static_cast<int>(random() % 80);
  TPosition p = game.StartPosition();
  // Stopping at a winner keeps LeftOut at 0, as RecordOf leaves out moves made after a win. p has
  // to follow the game move by move, since the legal moves are taken from it.
  for (int i = 0; i < length && WinnerOf(p) == TSide::None; ++i) {
    const auto moves = LegalMoves(p);
    if (moves.empty()) break;
    const TVariantMove m = moves[random() % moves.size()];
    game.MakeMove(m.PieceNbr, m.To.X, m.To.Y);
    p = After(p, m);
  }
  return game;
}

TEST(PgnProperty, EveryRandomGameExportedAndImportedIsTheSameGame) {
  // The fixed seed gives the same numbers on each run, so a failure can be repeated.
  std::mt19937 random(39);
  std::string all;
  std::vector<TPgnRecord> records;
  for (int g = 0; g < 2000; ++g) {
    const TGame game = RandomGame(random);
    const TPgnRecord record = RecordOf(game);
    ASSERT_EQ(record.LeftOut, 0u);
    const TPgnFile file = ReadPgn(WritePgn(record));
    ASSERT_EQ(file.Games.size(), 1u);
    const TPgnGame& back = file.Games[0];
    ASSERT_EQ(back.Error, TPgnError::None) << WritePgn(record);
    ASSERT_EQ(back.Record.Start, game.StartPosition());
    ASSERT_EQ(back.Record.Tags, record.Tags);
    ASSERT_EQ(back.Record.Moves.size(), static_cast<std::size_t>(game.MoveCount()));
    for (int i = 0; i < game.MoveCount(); ++i) {
      const TMoveRec& m = game.History()[i];
      ASSERT_EQ(back.Record.Moves[i], (TVariantMove{m.PieceNbr, m.FromSq, m.ToSq}));
    }
    const TFenRead fen = ReadFen(WriteFen(game.StartPosition()));
    ASSERT_TRUE(fen.Position);
    ASSERT_EQ(WriteFen(*fen.Position), WriteFen(game.StartPosition()));
    all += WritePgn(record) + "\n";
    records.push_back(record);
  }
  // The same games as one file.
  const TPgnFile file = ReadPgn(all);
  ASSERT_EQ(file.Games.size(), records.size());
  for (std::size_t i = 0; i < records.size(); ++i)
    ASSERT_EQ(file.Games[i].Record.Moves, records[i].Moves);
}

}  // namespace
}  // namespace tarnvale
