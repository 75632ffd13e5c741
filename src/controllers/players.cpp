#include "players.h"

#include "game_model.h"

namespace tarnvale {

TPlayers::TPlayers(TGameModel& model, QObject* parent)
    : QObject(parent),
      Model(model),
      Human(new THumanPlayer(this)),
      Engine(new TComputerPlayer(model, this)) {
  for (TPlayer* player : {static_cast<TPlayer*>(Human), static_cast<TPlayer*>(Engine)})
    connect(player, &TPlayer::MoveChosen, this,
            [this, player](TSquare from, TSquare to) { Play(*player, from, to); });
  // A new game: the computer may open it.
  connect(&Model, &TGameModel::GameReset, this, &TPlayers::ReleaseAll);
}

TPlayer& TPlayers::Seat(char side) const {
  if (Engine->Side() != 0 && side == Engine->Side()) return *Engine;
  return *Human;
}

void TPlayers::SetComputerSide(char side) {
  ComputerSide = side;
  Engine->SetSide(NetSide ? 0 : side);
  if (Rewinding) Engine->Hold();
  emit SeatsChanged();
}

void TPlayers::SetNetworkSide(char side, std::function<bool()> mayMove,
                              std::function<void(const TGameChange&)> propose) {
  NetSide = side;
  NetMayMove = std::move(mayMove);
  NetPropose = side ? std::move(propose) : nullptr;
  SetComputerSide(ComputerSide);
}

bool TPlayers::HandOn(const TGameChange& change) {
  if (!NetPropose) return false;
  NetPropose(change);
  return true;
}

bool TPlayers::MayPickUp(int pieceNbr) const {
  const char side = Model.Game().Piece(pieceNbr).Side;
  if (NetSide) return side == NetSide;
  return !Seat(side).IsComputer();
}

bool TPlayers::Accepts(int pieceNbr, TSquare to) const {
  const TGame& game = Model.Game();
  if (pieceNbr < 0 || pieceNbr >= NbrPieces) return false;
  const TPieceState& piece = game.Piece(pieceNbr);
  if (NetSide && (piece.Side != NetSide || !NetMayMove || !NetMayMove())) return false;
  return piece.Side == game.Turn() && game.CanMovePiece(piece.Square, to);
}

int TPlayers::UndoSteps() {
  HoldAll();
  const auto& history = Model.Game().History();
  const char side = Engine->Side();
  const std::size_t n = history.size();
  if (side == 0 || n < 2) return 1;
  auto sideOf = [&](const TMoveRec& m) { return Model.Game().Piece(m.PieceNbr).Side; };
  return sideOf(history[n - 1]) == side && sideOf(history[n - 2]) != side ? 2 : 1;
}

void TPlayers::HistoryStepped() {
  HoldAll();
}

void TPlayers::SetRewinding(bool rewinding) {
  Rewinding = rewinding;
  if (rewinding) HoldAll();
}

void TPlayers::Consider() {
  Human->PositionSettled();
  Engine->PositionSettled();
}

void TPlayers::Play(const TPlayer& who, TSquare from, TSquare to) {
  Model.Play(from, to);
  // The computer may answer a person's move, even after an undo.
  if (!who.IsComputer())
    ReleaseAll();
  else
    emit ComputerMoved(from, to);
}

void TPlayers::HoldAll() {
  Human->Hold();
  Engine->Hold();
}

void TPlayers::ReleaseAll() {
  Human->Release();
  Engine->Release();
}

}  // namespace tarnvale
