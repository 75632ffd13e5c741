#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "board.h"
#include "form1.h"
#include "move_list_memo.h"
#include "piece.h"
#include "support/invariants.h"

namespace tarnvale {

// The window shows the game it holds: the game itself is consistent, the
// move list has one line per history entry with that entry's text, the
// piece controls stand on their pieces' squares, Redo is offered exactly
// when something can be redone and the turn label names the side to move.
inline testing::AssertionResult WindowIsConsistent(const TForm1& form) {
  const TGame& game = form.Game();
  if (auto whole = GameIsConsistent(game); !whole) return whole;
  const QStringList lines = form.movelist->Lines();
  if (lines.size() != game.MoveCount())
    return testing::AssertionFailure()
           << "the move list has " << lines.size() << " lines for " << game.MoveCount() << " moves";
  for (qsizetype k = 0; k < lines.size(); ++k) {
    const TMoveRec& m = game.History()[static_cast<std::size_t>(k)];
    if (lines[k].toStdString() != MoveText(m.FromSq, m.ToSq))
      return testing::AssertionFailure() << "line " << k + 1 << " reads " << lines[k].toStdString();
  }
  for (int n = 0; n < NbrPieces; ++n) {
    const TSquare sq = game.Piece(n).Square;
    const int inset = n == 0 ? 8 : 3;
    if (form.Pieces(n)->pos() != form.Board->CellRect(sq.X, sq.Y).topLeft() + QPoint(inset, inset))
      return testing::AssertionFailure() << "piece " << n << " is not shown on " << SquareName(sq);
  }
  if (form.RedoBtn->isHidden() != (game.RedoCount() == 0))
    return testing::AssertionFailure()
           << "Redo is " << (form.RedoBtn->isHidden() ? "hidden" : "shown") << " with "
           << game.RedoCount() << " moves to redo";
  const QString turn = QString::fromLatin1(SideNames(game.Turn())) + QStringLiteral(" moves");
  if (form.TurnLbl->text() != turn)
    return testing::AssertionFailure()
           << "the turn label reads " << form.TurnLbl->text().toStdString();
  return testing::AssertionSuccess();
}

}  // namespace tarnvale
