#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

namespace tarnvale {

class TGameModel;
class TStatusAlert;

// Tells a screen reader what happens in the game, whoever makes it happen:
// a move with the side to move next, a move taken back, a jump along the
// game's line, a new game, a win, hounds left without a move, and whatever
// else is said to it (the keys' answers, the hint). What one pass of the event loop brings is told
// as one line, so an undo of two moves is heard once. Nothing is done while no reader runs.
class TAnnouncer : public QObject {
  Q_OBJECT
 public:
  // The alert line goes on alertParent, where it takes no room.
  TAnnouncer(const TGameModel& model, QWidget* alertParent);

  void Say(const QString& text);
  // The next move made is told as this sentence, which names it, rather
  // than as the move alone (the trainer's answer to a right move).
  void SayForNextMove(const QString& sentence) { NextMoveSentence = sentence; }
  // What the window shows (the turn, the tallies, ...), then the analysis
  // and the last move; the turn of a won game is told as its winner.
  void SayShown(const QStringList& shown);
  // The analysis as it is to be told after a move and when asked; empty
  // while it is not shown.
  void SetAnalysis(std::function<QString()> spoken) { Analysis = std::move(spoken); }
  // A text field that shows each move as it is made: while it has the
  // focus, the reader reads the move there, and the line tells only what
  // follows it.
  void SetMoveEcho(const QWidget* list) { Echo = list; }
  // Where the pieces stand, as told after a load.
  void SetPieces(std::function<QString()> pieces) { Pieces = std::move(pieces); }
  // A load is told once, at its end: the moves it made, the side to move.
  void BeginLoad();
  void EndLoad();
  // A rewind is told as where it ends, not step by step: a step takes
  // longer to say than the rewind waits between steps.
  void BeginRewind();
  void EndRewind(bool stopped);
  TStatusAlert* Alert() const { return AlertCtl; }

 private:
  void MovesAppended(const QString& lines);
  void MoveFinished();
  void MoveTakenBack(int count);
  void Jumped();
  void NewGame();
  void WinnerFound();
  void Add(const QString& sentence, bool position);
  void TellMove();
  void Flush();
  QString Position() const;

  const TGameModel& Model;
  TStatusAlert* AlertCtl;
  QTimer Pass;  // ends the pass of the event loop
  QStringList Sentences;
  bool PositionWanted = false;
  QString Note;  // told after the position
  QString MoveToTell;
  QString NextMoveSentence;
  std::function<QString()> Analysis;
  const QWidget* Echo = nullptr;
  std::function<QString()> Pieces;
  bool Loading = false;
  bool Rewinding = false;
  bool LoadReset = false;
};

}  // namespace tarnvale
