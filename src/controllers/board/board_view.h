#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <array>
#include <chrono>
#include <vector>

#include "types.h"

class QPainter;
class QPropertyAnimation;
class QRect;

namespace tarnvale {

class TBoard;
class TGameModel;
class TPiece;
class TPlayers;

// Something drawn over a square, above its colour and below its label.
class TBoardOverlay {
 public:
  virtual ~TBoardOverlay() = default;
  virtual void DrawCell(QPainter& painter, TSquare square, const QRect& rect) = 0;
};

// Shows the game on the board: the squares, their labels and overlays, and
// the piece controls where the game last placed the pieces. The board and
// the pieces come with the window's first activation.
class TBoardView : public QObject {
  Q_OBJECT
 public:
  static constexpr auto GlideDefault = std::chrono::milliseconds(150);
  // How long the computer's piece takes to glide to its square; tests set
  // 0, which places it at once.
  static std::chrono::milliseconds GlideTime;

  TBoardView(const TGameModel& model, const TPlayers& players, QObject* parent);

  // Creates the five piece controls on the board, for cells of this size.
  void CreatePieces(TBoard* board, int colW, int rowH);
  TBoard* Board() const { return BoardCtl; }
  TPiece* Piece(int n) const { return Pieces[static_cast<std::size_t>(n)]; }
  bool Attached() const { return BoardCtl != nullptr; }

  void AddOverlay(TBoardOverlay* overlay) { Overlays.push_back(overlay); }
  void SetLabelsShown(bool shown);
  void DrawCell(QPainter& painter, int col, int row, const QRect& rect);
  // What a screen reader calls a square: "e8, fox", "d5, empty", "a1, light
  // square".
  QString CellName(TSquare square) const;
  void Invalidate();
  bool Gliding() const;
  // Ends a glide at once, the piece on its square.
  void EndGlide();

 signals:
  // The board and its pieces exist now.
  void PiecesCreated();

 private:
  void Place(int pieceNbr);
  QPoint PlaceOf(int pieceNbr, TSquare square) const;
  void Glide(TSquare from, TSquare to);
  void ShowNewGame();
  void UpdateDraggable();

  const TGameModel& Model;
  const TPlayers& Players;
  TBoard* BoardCtl = nullptr;
  std::array<TPiece*, NbrPieces> Pieces{};
  std::vector<TBoardOverlay*> Overlays;
  bool LabelsShown = false;
  QFont LabelFace;  // made once rather than per cell
  QPointer<QPropertyAnimation> Glider;
};

}  // namespace tarnvale
