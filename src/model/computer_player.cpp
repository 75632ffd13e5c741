/*
 * Answers for the computer's side: once the position has settled a one-shot timer runs for the
 * pause, then MoveNow looks the position up in the solver's table, picks a move by strength and
 * emits MoveChosen. The game is only read here; making the move is left to whoever receives the
 * signal.
 */
#include "computer_player.h"

#include "game_model.h"
#include "solver_tables.h"

namespace tarnvale {

std::chrono::milliseconds TComputerPlayer::Pause = TComputerPlayer::PauseDefault;

TComputerPlayer::TComputerPlayer(const TGameModel& model, QObject* parent)
    : TPlayer(parent), Model(model) {
  Timer.setSingleShot(true);
  connect(&Timer, &QTimer::timeout, this, [this] { MoveNow(); });
}

void TComputerPlayer::SetSide(TSide side) {
  PlaysSide = side;
  Held = false;
  Timer.stop();
}

void TComputerPlayer::Hold() {
  Held = true;
  Timer.stop();
}

bool TComputerPlayer::HasTurn() const {
  return PlaysSide != TSide::None && Model.Started() && Model.Game().Turn() == PlaysSide;
}

void TComputerPlayer::PositionSettled() {
  Timer.stop();
  if (Held || !HasTurn()) return;
  const TSolver* solver = SolverTables().Ready();
  const auto position = TSolver::PositionOf(Model.Game());
  // While the table is still being built no pause starts, so PositionSettled has to be called
  // again once it is ready.
  if (!solver || !position || solver->Moves(*position).empty()) return;
  Timer.start(Pause);
}

bool TComputerPlayer::MoveNow() {
  Timer.stop();
  // Cleared before the checks, so asking for a move ends the hold even when none can be made.
  Held = false;
  if (!HasTurn()) return false;
  const TSolver* solver = SolverTables().Ready();
  const auto position = TSolver::PositionOf(Model.Game());
  if (!solver || !position) return false;
  if (!Seeded) Seed(std::random_device{}());
  const auto move = ChooseMove(*solver, *position, Level, Rng);
  if (!move) return false;
  // The game's own test has the last word, as for a drop.
  if (!Model.Game().CanMovePiece(move->From, move->To)) return false;
  emit MoveChosen(move->From, move->To);
  return true;
}

}  // namespace tarnvale
