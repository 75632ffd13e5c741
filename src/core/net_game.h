#pragma once

#include <optional>
#include <vector>

#include "game.h"
#include "net_protocol.h"

namespace tarnvale {

// The whole game as it travels: its options (or the set-up position it
// started from) and its line, the moves played and then those undone, the
// next redo first.
struct TNetGame {
  int Change = 0;
  int FoxColumn = 0;
  TSide FirstMover = TSide::Fox;
  int Played = 0;
  std::vector<TMoveLine> Line;
  std::optional<TPosition> Start{};  // a set-up start, in place of the options

  // The same game, whatever its change count.
  bool SameGame(const TNetGame& other) const;
  // The position the game starts from, either way.
  TPosition StartPosition() const;
};

// The options whose start this position is, if it is one of theirs.
struct TNetOptions {
  int FoxColumn = 0;
  TSide FirstMover = TSide::Fox;
};
std::optional<TNetOptions> NetOptionsOf(const TPosition& start);
// A start as it travels: as options when the position is the start of some,
// so that a peer sets up the same game whichever way it came.
void SetNetStart(TNetGame& game, const TPosition& start);

TNetGame NetGameOf(const TGame& game, int foxColumn, int change);
// The fox's column at the game's reset: where it stood before its first move.
int NetFoxColumn(const TGame& game);
// The game message and its lines.
std::vector<TNetMessage> NetGameMessages(const TNetGame& game);
// The lines of a line of moves, numbered from 1.
std::vector<TNetMessage> NetLineMessages(const std::vector<TMoveLine>& line);
// The game set up from its options and replayed as a load replays a file,
// then taken back to its played moves; none when a move of its line finds
// no piece on its source square or one on its target.
std::optional<TGame> BuildNetGame(const TNetGame& game);

// How many moves at the end of the game received on a return are new to
// this window's game: made while the line was down, never seen here, so a
// win among them is still to be told and counted. Every other move was
// judged where it was first made.
int NetNewMoves(const TNetGame& mine, const TNetGame& theirs);

// How many moves a game received on a return adds to one this window had:
// only legal steps of the sender's side in its turns, one change each, with
// nothing left to redo. None for any other game, which a peer cannot have
// come to by itself.
std::optional<int> NetMovesAddedBy(const TNetGame& base, const TNetGame& theirs, TSide sender);

// What is wrong with a move received from the side that sent it, if anything.
std::optional<TNetReason> CheckNetMove(const TGame& game, const TNetMove& move, TSide sender);

// Gathers the line messages that follow a game or a load's proposal.
class TNetLineCollector {
 public:
  void Begin(int total);
  bool Collecting() const { return Active; }
  // False when the line does not continue the moves, or goes past them.
  bool Take(const TNetLine& line);
  bool Complete() const { return Active && static_cast<int>(Moves.size()) == Total; }
  // The moves gathered; collecting ends.
  std::vector<TMoveLine> Finish();

 private:
  bool Active = false;
  int Total = 0;
  std::vector<TMoveLine> Moves;
};

}  // namespace tarnvale
