#pragma once

#include <QWidget>

#include "game.h"
#include "piece_shape.h"

namespace tarnvale {

// A piece control. Its side, square and move mode are the game's; the
// control only draws the piece where the game last placed it, and tells
// what the left button does on it to whoever handles drags.
class TPiece : public QWidget {
  Q_OBJECT
 public:
  TPiece(QWidget* owner, const TGame& game, int pieceNbr, QSize size);

  TSide Side() const { return Game.Piece(PieceNbr).Side; }
  TSquare Square() const { return Game.Piece(PieceNbr).Square; }
  std::uint8_t MoveMode() const { return Game.Piece(PieceNbr).MoveMode; }
  int Number() const { return PieceNbr; }

  TShapeType Shape() const { return ShapeType; }
  void SetShape(TShapeType shape);
  QColor BrushColor() const;
  // Pieces the player may not drag (the computer's) ignore the mouse.
  void SetDraggable(bool draggable) { Draggable = draggable; }
  bool IsDraggable() const { return Draggable; }

 signals:
  void DragStarted();
  // Pressed while it may not be picked up, so that someone can say why.
  void PressRefused();
  void DragMoved(QPoint globalPos);
  void DragReleased(QPoint globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const TGame& Game;
  int PieceNbr;
  TShapeType ShapeType = TShapeType::Circle;
  bool Draggable = true;
};

}  // namespace tarnvale
