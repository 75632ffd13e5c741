#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>

#include "board.h"
#include "piece.h"
#include "types.h"

namespace tarnvale {

class TBoardView;
class TGameModel;
class TPlayers;

// Playing with the keys on the focused board: the arrow keys move a square
// cursor (Home, End, Page Up, Page Down to the edges), Space picks up the
// piece under it and, on a square the board would take a drop on, puts it
// down there as a drop does; Escape lets go; Shift and an arrow read the
// cursor's rank or file. Off until switched on; while off the board behaves
// as before, but for P, which tells where the pieces are.
class TKeyboardPlay : public QObject {
  Q_OBJECT
 public:
  // How long the cursor stays red after a refused Space.
  static constexpr auto RefusalFlash = std::chrono::milliseconds(200);

  TKeyboardPlay(const TGameModel& model, TBoardView& view, TPlayers& players, QObject* parent);

  // Switching on needs the board, so it waits for the window's set-up.
  void SetEnabled(bool enabled);
  bool Enabled() const { return On; }
  TSquare Cursor() const { return CursorSquare; }
  TPiece* Held() const { return HeldPiece; }
  // Puts a lifted piece back; false when none was lifted.
  bool PutBack();
  // "Fox on c5. Hounds on b2, d2, f4, g3."
  QString PieceList() const;
  // What is told of a piece picked up beyond its targets (which of them
  // keep the win); empty for nothing.
  void SetTargetsNote(std::function<QString(int pieceNbr)> note) { TargetsNote = std::move(note); }

 signals:
  // What a screen reader should hear of a key: a piece picked up and where
  // it can go, a piece put back, why a Space was refused. A move made is
  // told by the game.
  void Told(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class TMark;

  void Attach();
  void MoveCursor(int dc, int dr);
  void Space();
  void LetGo();
  void ShowMarks();
  void Refuse(const QString& why);
  QString Targets(int pieceNbr) const;

  // The dark squares of the cursor's rank, or its file, and what is on them.
  QString Line(bool file) const;

  const TGameModel& Model;
  TBoardView& View;
  TPlayers& Players;
  bool On = false;
  bool Attached = false;
  TSquare CursorSquare{0, NbrRows - 1};
  QPointer<TBoard> BoardCtl;
  QPointer<TPiece> HeldPiece;
  TMark* CursorMark = nullptr;
  TMark* HeldMark = nullptr;
  QTimer FlashEnd;
  std::function<QString(int)> TargetsNote;
};

}  // namespace tarnvale
