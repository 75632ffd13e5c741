#pragma once

#include <QObject>

#include "board_view.h"

namespace tarnvale {

class TGameModel;

// View › Mark last move: the source and target squares of the newest move
// of the history tinted, following every move, undo, redo, reset and load.
// Off until switched on.
class TLastMoveMark : public QObject, private TBoardOverlay {
  Q_OBJECT
 public:
  TLastMoveMark(const TGameModel& model, TBoardView& view);

  void SetShown(bool shown);
  bool Shown() const { return On; }

 private:
  void DrawCell(QPainter& painter, TSquare square, const QRect& rect) override;
  void Repaint();

  const TGameModel& Model;
  TBoardView& View;
  bool On = false;
};

}  // namespace tarnvale
