// Feeds arbitrary bytes to the game-record reader and the position reader.
// Whatever is read must be a game the rules can replay, and a game written
// again must read back the same; every fault must carry a line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "pgn.h"

namespace tarnvale {
namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void CheckGame(const TPgnGame& game) {
  Require(CheckPosition(game.Record.Start) == TPositionError::None, "a start no game can have");
  Require(game.Error == TPgnError::None || game.ErrorLine >= game.FirstLine,
          "a fault before its game");
  TGame played;
  Require(played.SetUp(game.Record.Start), "the start is refused");
  TPosition p = game.Record.Start;
  for (const TVariantMove& m : game.Record.Moves) {
    Require(played.CanMovePiece(m.From, m.To), "a move the rules refuse");
    played.MakeMoveUnjudged(m.PieceNbr, m.To.X, m.To.Y);
    p = After(p, m);
  }
  TPgnRecord again = game.Record;
  again.Tags = TagsFor(again);
  const TPgnFile back = ReadPgn(WritePgn(again));
  Require(back.Games.size() == 1, "a written game reads as several");
  Require(back.Games[0].Record.Moves == again.Moves, "a written game reads back otherwise");
}

}  // namespace
}  // namespace tarnvale

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarnvale;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TPgnFile file = ReadPgn(bytes);
  Require(file.Games.size() <= MaxPgnGames, "more games than the bound");
  for (const TPgnGame& game : file.Games) CheckGame(game);
  const TFenRead fen = ReadFen(bytes);
  if (fen.Position) {
    Require(CheckPosition(*fen.Position) == TPositionError::None, "a FEN no game can start from");
    const TFenRead back = ReadFen(WriteFen(*fen.Position));
    Require(back.Position && WriteFen(*back.Position) == WriteFen(*fen.Position),
            "a written FEN reads back otherwise");
  } else {
    Require(fen.Column >= 1, "a FEN fault without its column");
  }
  return 0;
}
