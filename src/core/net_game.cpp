/*
 * Turns a game into the form it travels in and back, and judges games and moves that come from a
 * peer. Going out, NetGameOf flattens a game into one line of moves and NetGameMessages cuts it
 * into a header and numbered pieces. Coming in, TNetLineCollector joins the pieces and
 * BuildNetGame replays them into a playable game. NetNewMoves and NetMovesAddedBy compare two
 * games after a return, both first requiring equal starts.
 */
#include "net_game.h"

#include <algorithm>
#include <utility>

namespace tarnvale {

namespace {

bool SameMove(const TMoveLine& a, const TMoveLine& b) {
  return a.From == b.From && a.To == b.To;
}

// The hounds' order names no square, so two starts are compared as boards.
bool SameStart(const TNetGame& a, const TNetGame& b) {
  return Normalized(a.StartPosition()) == Normalized(b.StartPosition());
}

}  // namespace

bool TNetGame::SameGame(const TNetGame& other) const {
  return SameStart(*this, other) && Played == other.Played &&
         std::equal(Line.begin(), Line.end(), other.Line.begin(), other.Line.end(), SameMove);
}

TPosition TNetGame::StartPosition() const {
  return Start ? *Start : OptionsStart(FoxColumn, FirstMover);
}

std::optional<TNetOptions> NetOptionsOf(const TPosition& start) {
  for (int column = 0; column < NbrCols; column += 2)
    for (const TSide first : {TSide::Fox, TSide::Hound})
      if (Normalized(OptionsStart(column, first)) == Normalized(start))
        return TNetOptions{column, first};
  return {};
}

void SetNetStart(TNetGame& game, const TPosition& start) {
  if (const auto options = NetOptionsOf(start)) {
    game.FoxColumn = options->FoxColumn;
    game.FirstMover = options->FirstMover;
    game.Start.reset();
    return;
  }
  // These two only fill the fields, since StartPosition and BuildNetGame look at Start first. They
  // are the values ParseStart gives for a set-up start, so both ends hold the same.
  game.FoxColumn = 0;
  game.FirstMover = start.Turn;
  game.Start = Normalized(start);
}

TNetGame NetGameOf(const TGame& game, int foxColumn, int change) {
  TNetGame net{change, foxColumn, game.FirstMover(), game.MoveCount(), {}, {}};
  if (game.StartsFromSetUp()) SetNetStart(net, game.StartPosition());
  net.Line.reserve(game.MoveCount() + game.RedoCount());
  for (const TMoveRec& m : game.History()) net.Line.push_back({m.FromSq, m.ToSq});
  const auto& redos = game.RedoStore();
  // The store keeps the next redo last, so it is walked backwards. After moves A, B, C with C and
  // then B undone, it holds C, B and the line becomes A, B, C with Played 1.
  for (auto it = redos.rbegin(); it != redos.rend(); ++it)
    net.Line.push_back({it->FromSq, it->ToSq});
  return net;
}

int NetFoxColumn(const TGame& game) {
  // Piece 0 is the fox. Its earliest move is sought among the played moves, then among the undone
  // ones in redo order; with neither, it still stands where it began.
  for (const TMoveRec& m : game.History())
    if (m.PieceNbr == 0) return m.FromSq.X;
  for (auto it = game.RedoStore().rbegin(); it != game.RedoStore().rend(); ++it)
    if (it->PieceNbr == 0) return it->FromSq.X;
  return game.Piece(0).Square.X;
}

std::vector<TNetMessage> NetLineMessages(const std::vector<TMoveLine>& line) {
  std::vector<TNetMessage> messages;
  for (std::size_t i = 0; i < line.size(); i += NetMovesPerLine) {
    const std::size_t end = std::min(line.size(), i + NetMovesPerLine);
    messages.push_back(TNetLine{static_cast<int>(i + 1), {line.begin() + i, line.begin() + end}});
  }
  return messages;
}

std::vector<TNetMessage> NetGameMessages(const TNetGame& game) {
  std::vector<TNetMessage> messages{TNetGameHeader{game.Change, game.FoxColumn, game.FirstMover,
                                                   game.Played, static_cast<int>(game.Line.size()),
                                                   game.Start}};
  for (TNetMessage& line : NetLineMessages(game.Line)) messages.push_back(std::move(line));
  return messages;
}

std::optional<TGame> BuildNetGame(const TNetGame& net) {
  // The bounds also make the undo loop at the end stop: it can reach any count from 0 to the
  // line's length.
  if (net.Played < 0 || net.Played > static_cast<int>(net.Line.size())) return {};
  TGame game;
  if (!net.Start)
    game.Reset(net.FoxColumn, net.FirstMover == TSide::Fox ? 0 : 1);
  else if (!game.SetUp(*net.Start))
    return {};
  game.ReserveMoves(net.Line.size());
  // The whole line is replayed, undone moves included, so that undoing afterwards leaves them as
  // redos. Legality is not judged here, only that a piece stands on the source and none on the
  // target.
  for (const TMoveLine& m : net.Line) {
    const int n = game.Cell(m.From);
    if (n == EmptyCell || game.Cell(m.To) != EmptyCell) return {};
    game.MakeMoveUnjudged(n, m.To.X, m.To.Y);
  }
  while (game.MoveCount() > net.Played) game.UndoMove();
  return game;
}

int NetNewMoves(const TNetGame& mine, const TNetGame& theirs) {
  if (!SameStart(mine, theirs)) return 0;
  // A move made alone leaves nothing to redo; a line with redos was agreed.
  if (static_cast<int>(theirs.Line.size()) != theirs.Played) return 0;
  const auto common = std::mismatch(mine.Line.begin(), mine.Line.end(), theirs.Line.begin(),
                                    theirs.Line.end(), SameMove);
  const int known = static_cast<int>(common.second - theirs.Line.begin());
  if (known < mine.Played) return 0;
  return theirs.Played - known;
}

std::optional<int> NetMovesAddedBy(const TNetGame& base, const TNetGame& theirs, TSide sender) {
  if (!SameStart(base, theirs)) return {};
  const int added = theirs.Played - base.Played;
  if (added <= 0 || static_cast<int>(theirs.Line.size()) != theirs.Played) return {};
  // From change 10 with 4 moves played, a game with 6 played must carry change 12.
  if (theirs.Change != base.Change + added) return {};
  if (!std::equal(base.Line.begin(), base.Line.begin() + base.Played, theirs.Line.begin(),
                  SameMove))
    return {};
  std::optional<TGame> game = BuildNetGame(base);
  if (!game) return {};
  game->ClearRedos();
  for (int i = base.Played; i < theirs.Played; ++i) {
    const TMoveLine& m = theirs.Line[static_cast<std::size_t>(i)];
    // Each move is judged on the position the one before it left, so the sender must have the turn
    // at every added move.
    if (CheckNetMove(*game, {i + 1, m}, sender)) return {};
    game->MakeMove(game->Cell(m.From), m.To.X, m.To.Y);
  }
  return added;
}

std::optional<TNetReason> CheckNetMove(const TGame& game, const TNetMove& move, TSide sender) {
  // The number comes first, so a repeated or skipped move is told as out of order and not as a
  // wrong turn.
  if (move.Number != game.MoveCount() + 1) return TNetReason::OutOfOrder;
  if (game.Turn() != sender) return TNetReason::NotYourTurn;
  const int n = game.Cell(move.Move.From);
  if (n == EmptyCell || game.Piece(n).Side != sender) return TNetReason::NotYourSide;
  if (!game.CanMovePiece(move.Move.From, move.Move.To)) return TNetReason::Illegal;
  return {};
}

void TNetLineCollector::Begin(int total) {
  Active = true;
  Total = total;
  Moves.clear();
  // A negative total would turn into a huge size in the cast. With a total of 0, Complete is true
  // at once and no line need follow.
  Moves.reserve(static_cast<std::size_t>(std::max(0, total)));
}

bool TNetLineCollector::Take(const TNetLine& line) {
  // With 3 of 5 moves held, the next line must start at 4 and bring at most 2. A refused line
  // leaves the moves held as they were.
  if (!Active || line.First != static_cast<int>(Moves.size()) + 1 ||
      static_cast<int>(Moves.size() + line.Moves.size()) > Total)
    return false;
  Moves.insert(Moves.end(), line.Moves.begin(), line.Moves.end());
  return true;
}

std::vector<TMoveLine> TNetLineCollector::Finish() {
  Active = false;
  return std::exchange(Moves, {});
}

}  // namespace tarnvale
