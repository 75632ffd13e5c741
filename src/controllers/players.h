#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>
#include <vector>

#include "computer_player.h"
#include "move_list_file.h"
#include "player.h"
#include "position.h"

namespace tarnvale {

class TGameModel;

// A change of the game other than a move, as a player asks for it.
struct TGameChange {
  // SetUp: a new game from a position; Import: a game read from a record,
  // from its own start.
  enum class TKind { GoTo, Reset, Load, SetUp, Import };
  TKind Kind = TKind::GoTo;
  int MoveCount = 0;  // GoTo: the moves played after it
  int FoxColumn = 0;  // Reset
  int FirstTurnIndex = 0;
  QByteArray Bytes;             // Load: a move list read and found fit
  TPosition Start;              // SetUp, Import: one CheckPosition accepts
  std::vector<TMoveLine> Line;  // Import: its moves, all played

  static TGameChange GoTo(int moveCount) { return {TKind::GoTo, moveCount, 0, 0, {}, {}, {}}; }
  static TGameChange Reset(int foxColumn, int firstTurnIndex) {
    return {TKind::Reset, 0, foxColumn, firstTurnIndex, {}, {}, {}};
  }
  static TGameChange Load(QByteArray bytes) {
    return {TKind::Load, 0, 0, 0, std::move(bytes), {}, {}};
  }
  static TGameChange SetUp(const TPosition& start) {
    return {TKind::SetUp, 0, 0, 0, {}, start, {}};
  }
  static TGameChange Import(const TPosition& start, std::vector<TMoveLine> line) {
    return {TKind::Import, 0, 0, 0, {}, start, std::move(line)};
  }
};

// The two seats at the board. Who plays each side, whether a person may
// pick a piece up, whether a move is taken, how a chosen move is made and
// what one undo takes back are all decided here.
class TPlayers : public QObject {
  Q_OBJECT
 public:
  TPlayers(TGameModel& model, QObject* parent);

  THumanPlayer& Person() const { return *Human; }
  TComputerPlayer& Computer() const { return *Engine; }
  TPlayer& Seat(TSide side) const;

  // 0 lets people play both sides.
  void SetComputerSide(TSide side);
  // A network game: this window's person plays only this side, when
  // mayMove says so, and each of their moves is told to moving before it is
  // made (a false answer refuses it); the other side is the remote player;
  // the computer sits out; and every change other than a move is handed to
  // propose instead of made. 0 ends it.
  struct TNetworkSeat {
    std::function<bool()> MayMove;
    std::function<bool(TSquare from, TSquare to)> Moving;
    std::function<void(const TGameChange&)> Propose;
  };
  void SetNetworkSide(TSide side, TNetworkSeat seat = {});
  TRemotePlayer& Remote() const { return *Peer; }
  // Each move of a person is asked of check before it is made; false
  // refuses it (a puzzle judges a move before the board takes it).
  void SetPersonCheck(std::function<bool(TSquare from, TSquare to)> check) {
    PersonCheck = std::move(check);
  }
  TSide NetworkSide() const { return NetSide; }
  bool HasRemotePlayer() const { return NetSide != TSide::None; }
  // Whether changes are handed on rather than made here.
  bool HandsChangesOn() const { return static_cast<bool>(Net.Propose); }
  // True when the change is not this window's to make: it was handed on
  // (a network game proposes it to the other player).
  bool HandOn(const TGameChange& change);
  // A person may pick up the piece: no computer plays its side.
  bool MayPickUp(int pieceNbr) const;
  // What the board answers while a piece is dragged over a square: the
  // piece's side is to move and the rules allow the move.
  bool Accepts(int pieceNbr, TSquare to) const;
  // How many moves one undo takes back: the computer's reply goes together
  // with the move it answered. Everyone holds back afterwards.
  int UndoSteps();
  // A redo or a rewind: everyone holds back.
  void HistoryStepped();
  // While a rewind runs the computer holds back, also when it is given a
  // side meanwhile.
  void SetRewinding(bool rewinding);
  // The position has settled: the side to move may take its turn. The Play
  // menu's controller calls it after each change and once more when the
  // solver's table it asked for is ready (TTablesWatch), which the computer
  // needs to move.
  void Consider();

 signals:
  void SeatsChanged();
  // The computer has made its move (the game holds it already).
  void ComputerMoved(TSquare from, TSquare to);

 private:
  void Play(const TPlayer& who, TSquare from, TSquare to);
  void HoldAll();
  void ReleaseAll();

  TGameModel& Model;
  THumanPlayer* Human;
  TComputerPlayer* Engine;
  TSide ComputerSide = TSide::None;
  TSide NetSide = TSide::None;
  TRemotePlayer* Peer;
  TNetworkSeat Net;
  std::function<bool(TSquare, TSquare)> PersonCheck;
  bool Rewinding = false;
};

}  // namespace tarnvale
