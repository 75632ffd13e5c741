// Tarnvale's side of the check against the variant engine's library.
//   record_tool write COUNT SEED   random games as JSON lines: every position's
//                                  FEN, Tarnvale's legal moves there and the
//                                  move played, and the game as Tarnvale writes it
//   record_tool read               games written elsewhere, on stdin: one line
//                                  per game with the moves Tarnvale read and the
//                                  result and termination it gives them
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include "dark_squares.h"
#include "pgn.h"

namespace tarnvale {
namespace {

std::string Json(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

TPosition RandomStart(std::mt19937& random) {
  if (random() % 4 == 0)
    return OptionsStart(2 * static_cast<int>(random() % 4),
                        random() % 2 ? TSide::Fox : TSide::Hound);
  for (;;) {
    TPosition p;
    for (int n = 0; n < NbrPieces; ++n)
      PieceSquareOf(p, n) = DarkSquare(static_cast<int>(random() % DarkSquareCount));
    p.Turn = random() % 2 ? TSide::Fox : TSide::Hound;
    if (CheckPosition(p) == TPositionError::None) return Normalized(p);
  }
}

int Write(int count, unsigned seed) {
  std::mt19937 random(seed);
  for (int g = 0; g < count; ++g) {
    TGame game;
    game.SetUp(RandomStart(random));
    TPosition p = game.StartPosition();
    std::string positions;
    for (int i = 0; i < 80; ++i) {
      const auto moves = LegalMoves(p);
      // Where Tarnvale's game is won the engine's may go on or have ended
      // (its fox wins on the last rank): no moves are compared there.
      const bool decided = WinnerOf(p) != TSide::None;
      const bool over = decided || moves.empty();
      std::string listed;
      for (const TVariantMove& m : moves)
        listed += (listed.empty() ? "" : ",") + Json(LongMoveText(m));
      const TVariantMove* played = over ? nullptr : &moves[random() % moves.size()];
      if (!positions.empty()) positions += ",";
      positions += "{\"fen\":" + Json(WriteFen(p)) +
                   ",\"decided\":" + (decided ? "true" : "false") + ",\"moves\":[" + listed +
                   "],\"played\":" + (played ? Json(LongMoveText(*played)) : std::string("null")) +
                   "}";
      if (!played) break;
      game.MakeMove(played->PieceNbr, played->To.X, played->To.Y);
      p = After(p, *played);
    }
    std::cout << "{\"positions\":[" << positions << "],\"pgn\":" << Json(WritePgn(RecordOf(game)))
              << "}\n";
  }
  return 0;
}

int Read() {
  const std::string text((std::istreambuf_iterator<char>(std::cin)), {});
  const TPgnFile file = ReadPgn(text);
  for (const TPgnGame& game : file.Games) {
    if (game.Error != TPgnError::None) {
      std::cout << "error line " << game.ErrorLine << " " << game.ErrorText << "\n";
      continue;
    }
    std::string moves;
    for (const TVariantMove& m : game.Record.Moves) moves += LongMoveText(m) + " ";
    TPgnRecord own = game.Record;
    own.Tags = TagsFor(own);
    std::cout << "ok " << WriteFen(game.Record.Start) << " | " << moves << "| " << own.Tag("Result")
              << " | " << own.Tag("Termination") << "\n";
  }
  return 0;
}

}  // namespace
}  // namespace tarnvale

int main(int argc, char* argv[]) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "write" && argc == 4) return tarnvale::Write(std::stoi(argv[2]), std::stoul(argv[3]));
  if (mode == "read") return tarnvale::Read();
  std::cerr << "usage: record_tool write COUNT SEED | record_tool read\n";
  return 2;
}
