// Feeds arbitrary bytes to the move-list reader and replays what it reads
// onto fresh games, one line at a time, for every fox column and first mover.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "move_list_file.h"
#include "support/invariants.h"

namespace tarnvale {
namespace {

void Require(const testing::AssertionResult& result, const char* where) {
  if (result) return;
  std::fprintf(stderr, "%s: %s\n", where, result.message());
  std::abort();
}

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void CheckLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    Require(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
            "a line holds a break or a NUL");
  // What the reader made of a file it reads the same once saved again; a
  // second byte-order mark at the front would be dropped on the way.
  if (!lines.empty() && std::string_view(lines[0]).starts_with("\xEF\xBB\xBF")) return;
  Require(SplitMoveLines(JoinMoveLines(lines)) == lines, "saving the lines changes them");
}

bool SamePosition(const TGame& a, const TGame& b) {
  for (int c = 0; c < NbrCols; ++c)
    for (int r = 0; r < NbrRows; ++r)
      if (a.Cell(c, r) != b.Cell(c, r)) return false;
  for (int n = 0; n < NbrPieces; ++n)
    if (!(a.Piece(n).Square == b.Piece(n).Square)) return false;
  return true;
}

void Replay(const std::vector<std::string>& lines, int foxColumn, int firstTurn, bool roundTrip) {
  TGame start;
  start.Reset(foxColumn, firstTurn);
  TGame whole = start;
  const TReplayResult all = ReplayMoveLines(whole, lines);
  Require(GameIsConsistent(whole), "after replaying the whole file");

  TGame game = start;
  std::vector<std::string> one(1);
  int stoppedAt = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    one[0] = lines[i];
    const int before = game.MoveCount();
    const TReplayResult step = ReplayMoveLines(game, one);
    // The history only grows here, so the whole-game check after the last
    // line covers every earlier one too; per line the position and the
    // newest entry keep long files from costing the square of their length.
    Require(PositionIsConsistent(game), "after a line");
    const int made = game.MoveCount() - before;
    Require(made == 0 || made == 1, "a line made more than one move");
    Require(step.Complete || made == 0, "a refused line made a move");
    if (made == 1) {
      const auto move = DecodeMoveLine(one[0]);
      const TMoveRec& newest = game.History().back();
      Require(move && newest.FromSq == move->From && newest.ToSq == move->To &&
                  game.Piece(newest.PieceNbr).Square == move->To,
              "the move made is not the line's");
    }
    if (!step.Complete) {
      stoppedAt = static_cast<int>(i + 1);
      break;
    }
  }
  Require(GameIsConsistent(game), "after the last line");
  Require(all.Complete == (stoppedAt == 0), "the whole file and its lines disagree");
  Require(all.Complete || all.LineNumber == stoppedAt, "the refused line's number is wrong");
  Require(
      SamePosition(game, whole) && game.History() == whole.History() && game.Turn() == whole.Turn(),
      "line by line the file replays to another game");

  // Taking every move back leads to the start, and redoing them all back.
  // The first mover changes only the turn, so one of them does this.
  if (!roundTrip) return;
  const int moves = game.MoveCount();
  while (game.MoveCount() > 0) {
    game.UndoMove();
    Require(PositionIsConsistent(game), "after an undo");
  }
  Require(GameIsConsistent(game), "after undoing every move");
  Require(SamePosition(game, start) && game.RedoCount() == moves, "undo did not reach the start");
  while (game.RedoCount() > 0) {
    game.RedoMove();
    Require(PositionIsConsistent(game), "after a redo");
  }
  Require(GameIsConsistent(game), "after redoing every move");
  Require(SamePosition(game, whole) && game.History() == whole.History(),
          "redo did not come back to the end");
}

}  // namespace
}  // namespace tarnvale

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarnvale;
  const auto lines = SplitMoveLines(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckLines(lines);
  for (int foxColumn : {0, 2, 4, 6})
    for (int firstTurn : {0, 1}) Replay(lines, foxColumn, firstTurn, firstTurn == 0);
  return 0;
}
