#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game.h"
#include "move_list_file.h"

namespace tarnvale {

// The game as the window's objects see it: it owns the rules' state and
// tells every change as a signal, in the order the rules make them. Views
// connect to the signals; nothing else changes the game.
class TGameModel : public QObject {
  Q_OBJECT
 public:
  explicit TGameModel(QObject* parent = nullptr);
  ~TGameModel() override;

  const TGame& Game() const { return State; }
  // True once the first game has been set up on the board.
  bool Started() const { return Live; }

  void Reset(int foxColumn, int firstTurnIndex);
  // A new game from a set-up position; one the rules refuse changes nothing.
  bool SetUp(const TPosition& start);
  // A move by whoever plays: made as the rules make it, and then nothing is
  // left to redo.
  void Play(TSquare from, TSquare to);
  void Undo() { State.UndoMove(); }
  void Redo();
  // Goes along the game's line to the position after this many moves: back
  // by undo, forward by redos that judge nothing again, since every win on
  // the way was announced and counted when it was made. The views hear of
  // the whole way in one go. No move is finished on the way.
  void GoTo(int moveCount);
  // Sets up a game taken whole from elsewhere, its line played and then
  // taken back to its played moves, every win on it already told and
  // counted where it was made. The views hear of it in one go, as a jump.
  // Stops at a move that finds no piece on its source or one on its target.
  void SetGame(int foxColumn, int firstTurnIndex, const std::vector<TMoveLine>& line, int played);
  // The same from a position: the options' start when it is one, else a set-up one.
  bool SetGame(const TPosition& start, const std::vector<TMoveLine>& line, int played);
  // While the views hear of a GoTo's way, which they may tell as one step.
  bool Jumping() const { return Jumps > 0; }
  void ClearRedos() { State.ClearRedos(); }
  void ClearWinCounts() { State.ClearWinCounts(); }
  // Asked before each line (from 0, of lines) whether to go on, and told
  // once more with line equal to lines when the replay is over, before the
  // views are told.
  using TReplayProgress = std::function<bool(std::size_t line, std::size_t lines)>;
  // Replays a saved move list's bytes onto the game as it stands. The views
  // hear of the replayed moves in one go, at the end and before each win
  // that is announced, so a box finds the deciding move on the board and
  // listed. StopReplay ends the replay after the move being made. The bytes
  // are let go before the views are told, as the list's text is then the
  // one large thing to make.
  TReplayResult ReplayFile(QByteArray bytes, const TReplayProgress& goOn = {});
  bool Replaying() const { return ReplayDepth > 0; }
  // A load: the new game and the replay between these are one change, told
  // as a load by whoever listens, whichever window's player made it.
  void BeginLoad();
  void EndLoad();
  void StopReplay() { StopWanted = true; }
  // Tells the turn again, for the views that show it.
  void ShowTurn() { emit TurnChanged(); }
  // Tells the tallies and lets the screen catch up with them; input that
  // arrives meanwhile is handled here and may re-enter the game.
  void ShowWinCounts();

 signals:
  // Move texts, each followed by a line break: one, or a replay's.
  void MovesAppended(const QString& lines);
  // The newest moves taken back: one, or a batch's.
  void LastMovesRemoved(int count);
  void MovesCleared();
  void PiecePlaced(int pieceNbr);
  void TurnChanged();
  void WinCountsChanged();
  // A receiver may open a modal box: the move that won waits for it.
  void WinnerFound(const QString& message);
  void RedoStoreChanged();
  void GameReset();
  // A load begins, or has ended (every new game, move and win between was part of it).
  void LoadBegun();
  void LoadEnded();
  // A move by a player, a redo or a whole load is complete, its position
  // settled and told; an undo is no move.
  void MoveFinished();

 private:
  class TRelay;
  void PlayLine(const std::vector<TMoveLine>& line, int played);

  TGame State;
  std::unique_ptr<TRelay> Relay;
  bool Live = false;
  int ReplayDepth = 0;
  int LoadDepth = 0;
  int Jumps = 0;
  bool StopWanted = false;
};

}  // namespace tarnvale
