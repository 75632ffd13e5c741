/*
 * Decides who plays each side and carries a chosen move to the board. Each player object reports
 * its choice through MoveChosen, which ends in Play; there the network seat or the person check
 * may stop a person's move before the model makes it. Undo, redo and rewind hold the person and
 * the computer back; a new game, or a move not made by the computer, releases them. Consider then
 * tells both that the position has settled.
 */
#include "players.h"

#include "game_model.h"

namespace tarnvale {

TPlayers::TPlayers(TGameModel& model, QObject* parent)
    : QObject(parent),
      Model(model),
      Human(new THumanPlayer(this)),
      Engine(new TComputerPlayer(model, this)),
      Peer(new TRemotePlayer(this)) {
  for (TPlayer* player :
       {static_cast<TPlayer*>(Human), static_cast<TPlayer*>(Engine), static_cast<TPlayer*>(Peer)})
    connect(player, &TPlayer::MoveChosen, this,
            [this, player](TSquare from, TSquare to) { Play(*player, from, to); });
  // A new game: the computer may open it.
  connect(&Model, &TGameModel::GameReset, this, &TPlayers::ReleaseAll);
}

TPlayer& TPlayers::Seat(TSide side) const {
  if (NetSide != TSide::None && side != NetSide) return *Peer;
  if (Engine->Side() != TSide::None && side == Engine->Side()) return *Engine;
  return *Human;
}

void TPlayers::SetComputerSide(TSide side) {
  ComputerSide = side;
  // In a network game the engine gets no side, while ComputerSide keeps the one asked for, so that
  // ending the game through SetNetworkSide, which calls this again, gives it back.
  Engine->SetSide(NetSide != TSide::None ? TSide::None : side);
  if (Rewinding) Engine->Hold();
  emit SeatsChanged();
}

void TPlayers::SetNetworkSide(TSide side, TNetworkSeat seat) {
  NetSide = side;
  Net = side != TSide::None ? std::move(seat) : TNetworkSeat{};
  SetComputerSide(ComputerSide);
}

bool TPlayers::HandOn(const TGameChange& change) {
  if (!Net.Propose) return false;
  Net.Propose(change);
  return true;
}

bool TPlayers::MayPickUp(int pieceNbr) const {
  const TSide side = Model.Game().Piece(pieceNbr).Side;
  if (NetSide != TSide::None) return side == NetSide;
  return !Seat(side).IsComputer();
}

bool TPlayers::Accepts(int pieceNbr, TSquare to) const {
  const TGame& game = Model.Game();
  if (pieceNbr < 0 || pieceNbr >= NbrPieces) return false;
  const TPieceState& piece = game.Piece(pieceNbr);
  // An unset MayMove refuses the move just as a false answer does.
  if (NetSide != TSide::None && (piece.Side != NetSide || !Net.MayMove || !Net.MayMove()))
    return false;
  return piece.Side == game.Turn() && game.CanMovePiece(piece.Square, to);
}

int TPlayers::UndoSteps() {
  HoldAll();
  const auto& history = Model.Game().History();
  const TSide side = Engine->Side();
  const std::size_t n = history.size();
  if (side == TSide::None || n < 2) return 1;
  auto sideOf = [&](const TMoveRec& m) { return Model.Game().Piece(m.PieceNbr).Side; };
  // With the computer on the hounds, a history ending fox, hounds gives 2; one ending in a fox
  // move not yet answered gives 1.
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
  // A person's move in a network game leaves for the other window as it is
  // made, not after a box that tells its win; one the game may not take is
  // refused there.
  if (&who == Human && Net.Moving && !Net.Moving(from, to)) return;
  // Like the network check above, this comes before the model is touched, so a refused move leaves
  // the board and the held players as they were.
  if (&who == Human && PersonCheck && !PersonCheck(from, to)) return;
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
