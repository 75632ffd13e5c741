#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game.h"

namespace tarnvale {

// Records every call in order and keeps the move list the way a window would.
class TRecordingView : public TGameView {
 public:
  explicit TRecordingView(const TGame* game = nullptr) : Game(game) {}

  void MoveListAppend(const std::string& text) override {
    Calls.push_back("append " + text);
    Lines.push_back(text);
  }
  void MoveListDeleteLast() override {
    Calls.push_back("delete");
    if (!Lines.empty()) Lines.pop_back();
  }
  void MoveListClear() override {
    Calls.push_back("clear");
    Lines.clear();
  }
  void PiecePlaced(int pieceNbr) override { Calls.push_back("placed " + std::to_string(pieceNbr)); }
  void ShowTurn() override {
    Calls.push_back(Game ? std::string("turn ") + SideCode(Game->Turn()) : std::string("turn"));
  }
  void ShowWinCounts() override {
    Calls.push_back("wins");
    if (DuringWinCounts) DuringWinCounts();
  }
  void AnnounceWinner(TSide, const std::string& message) override {
    Calls.push_back("announce");
    Messages.push_back(message);
    if (DuringAnnounce) DuringAnnounce();
  }
  void RedoChanged() override { Calls.push_back("redo"); }

  const TGame* Game;
  std::vector<std::string> Calls;
  std::vector<std::string> Lines;
  std::vector<std::string> Messages;
  // Stand-ins for input that a window handles while it pumps its events.
  std::function<void()> DuringWinCounts;
  std::function<void()> DuringAnnounce;
};

// Puts the pieces on the given squares with every other cell empty; the
// turn, the history and the tallies stay as they are.
inline void ArrangePieces(TGame& game, TSquare fox, const std::array<TSquare, 4>& hounds) {
  for (int c = 0; c < NbrCols; ++c)
    for (int r = 0; r < NbrRows; ++r) game.SetCell(c, r, EmptyCell);
  game.PlacePiece(0, fox.X, fox.Y);
  for (int i = 0; i < 4; ++i) game.PlacePiece(i + 1, hounds[i].X, hounds[i].Y);
}

// Everything a player could see of a position, for before/after comparisons.
struct TSnapshot {
  std::array<std::array<int, NbrRows>, NbrCols> Cells{};
  std::array<TSquare, NbrPieces> Squares{};
  TSide Turn = TSide::None;
  std::vector<TMoveRec> History;
  friend bool operator==(const TSnapshot&, const TSnapshot&) = default;
};

inline TSnapshot Snap(const TGame& game) {
  TSnapshot s;
  for (int c = 0; c < NbrCols; ++c)
    for (int r = 0; r < NbrRows; ++r) s.Cells[c][r] = game.Cell(c, r);
  for (int n = 0; n < NbrPieces; ++n) s.Squares[n] = game.Piece(n).Square;
  s.Turn = game.Turn();
  s.History = game.History();
  return s;
}

struct TScriptMove {
  TSquare From;
  TSquare To;
};

// A game from the default start (fox on column 0, fox first) that the fox
// wins on move 11 by slipping through the hounds' line, then wins again on
// move 12.
inline const std::vector<TScriptMove>& FoxWinScript() {
  static const std::vector<TScriptMove> moves = {
      {{0, 7}, {1, 6}}, {{1, 0}, {0, 1}}, {{1, 6}, {2, 5}}, {{3, 0}, {2, 1}},
      {{2, 5}, {3, 4}}, {{5, 0}, {4, 1}}, {{3, 4}, {4, 3}}, {{7, 0}, {6, 1}},
      {{4, 3}, {3, 2}}, {{4, 1}, {5, 2}}, {{3, 2}, {4, 1}}, {{4, 1}, {5, 0}},
  };
  return moves;
}

// Plays moves the way drops do: only the side to move, only legal squares,
// and the redo store emptied after each move.
inline void PlayLikeDrops(TGame& game, const std::vector<TScriptMove>& moves) {
  for (const auto& m : moves) {
    const int n = game.Cell(m.From);
    ASSERT_NE(n, EmptyCell) << m.From.X << "," << m.From.Y;
    ASSERT_EQ(game.Piece(n).Side, game.Turn()) << MoveText(m.From, m.To);
    ASSERT_TRUE(game.CanMovePiece(m.From, m.To)) << MoveText(m.From, m.To);
    game.MakeMove(n, m.To.X, m.To.Y);
    game.ClearRedos();
  }
}

}  // namespace tarnvale
