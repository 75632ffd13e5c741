/*
 * Plays one side of the game by timer. Consider starts the pause when the side has the turn, is
 * not held and has a move in the finished table; the timeout runs MoveNow, which checks everything
 * afresh because the game may have changed meanwhile.
 */
#include "computer_player.h"

#include "form1.h"
#include "solver_tables.h"

namespace tarnvale {

std::chrono::milliseconds TComputerPlayer::Pause = TComputerPlayer::PauseDefault;

TComputerPlayer::TComputerPlayer(TForm1& form) : QObject(&form), Form(form) {
  Timer.setSingleShot(true);
  connect(&Timer, &QTimer::timeout, this, [this] { MoveNow(); });
}

void TComputerPlayer::SetSide(char side) {
  PlaysSide = side;
  Held = false;
  Timer.stop();
}

void TComputerPlayer::Hold() {
  Held = true;
  Timer.stop();
}

bool TComputerPlayer::HasTurn() const {
  return PlaysSide != 0 && Form.SetUpDone() && Form.Game().Turn() == PlaysSide;
}

void TComputerPlayer::Consider() {
  // A pause begun for an earlier position must not run on into this one.
  Timer.stop();
  if (Held || !HasTurn()) return;
  const TSolver* solver = SolverTables().Ready();
  const auto position = TSolver::PositionOf(Form.Game());
  if (!solver || !position || solver->Moves(*position).empty()) return;
  Timer.start(Pause);
}

bool TComputerPlayer::MoveNow() {
  Timer.stop();
  // Moving ends the hold even if no move follows, so an explicit request works after stepping
  // through the history.
  Held = false;
  if (!HasTurn()) return false;
  const TSolver* solver = SolverTables().Ready();
  const auto position = TSolver::PositionOf(Form.Game());
  if (!solver || !position) return false;
  const auto move = ChooseMove(*solver, *position, Level, Rng);
  if (!move) return false;
  // The game's own test has the last word, as for a drop.
  if (!Form.Game().CanMovePiece(move->From, move->To)) return false;
  Form.PlayMove(move->From, move->To);
  return true;
}

}  // namespace tarnvale
