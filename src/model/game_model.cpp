/*
 * Owns the game's state and turns what the rules report to TRelay into signals. A single move is
 * told as it happens; GoTo, PlayLine and ReplayFile put Begin and End around their work, so that
 * the relay gathers texts, removals and flags for Flush to tell at the end. A win breaks into a
 * batch: what was gathered goes out first, and changes are then told directly until the winner has
 * been announced. Batches, replays and loads are counted by depth, so one begun inside another
 * does not end the outer one.
 */
#include "game_model.h"

#include <QCoreApplication>
#include <algorithm>

#include "translations.h"

namespace tarnvale {

// The rules' callbacks, turned into the model's signals. In a batch the
// changes are gathered and told once, when the batch ends or before a win
// is shown; a shown win lets input run, which is told as it happens.
class TGameModel::TRelay : public TGameView {
 public:
  explicit TRelay(TGameModel& model) : Model(model) {}

  // A batch of about this many moves begins.
  void Begin(std::size_t moves) {
    // Six characters a move: five of text, as in "b1-a2", and the line break.
    if (Depth++ == 0) Pending.reserve(static_cast<qsizetype>(moves) * 6);
  }
  void End() {
    --Depth;
    if (Depth == 0) Flush();
  }

  void MoveListAppend(const std::string& text) override {
    if (!Batching()) return emit Model.MovesAppended(QString::fromStdString(text) + '\n');
    Pending += QLatin1String(text.data(), static_cast<qsizetype>(text.size()));
    Pending += '\n';
  }
  void MoveListDeleteLast() override {
    if (!Batching()) {
      Flush();
      return emit Model.LastMovesRemoved(1);
    }
    // A line the views have not heard of yet goes without a word.
    if (Pending.isEmpty()) {
      ++Removed;
      return;
    }
    // Dropping the final break lets the search find the one before it, so "b1-a2\nc3-d4\n" becomes
    // "b1-a2\n". With a single line the search gives -1 and the text ends up empty.
    Pending.chop(1);
    Pending.truncate(Pending.lastIndexOf('\n') + 1);
  }
  void MoveListClear() override {
    Pending.clear();
    Removed = 0;
    emit Model.MovesCleared();
  }
  void PiecePlaced(int pieceNbr) override {
    if (Batching())
      PiecesMoved = true;
    else
      emit Model.PiecePlaced(pieceNbr);
  }
  void ShowTurn() override {
    if (Batching())
      TurnMoved = true;
    else
      emit Model.TurnChanged();
  }
  void ShowWinCounts() override {
    Flush();
    ++Shown;
    Model.ShowWinCounts();
  }
  void AnnounceWinner(TSide winner, const std::string&) override {
    emit Model.WinnerFound(WinnerText(winner));
    // Lowered after the signal, so changes made while a receiver holds a box open are still told
    // at once.
    if (Shown > 0) --Shown;
  }
  void RedoChanged() override {
    if (Batching())
      RedoMoved = true;
    else
      emit Model.RedoStoreChanged();
  }

 private:
  bool Batching() const { return Depth > 0 && Shown == 0; }

  void Flush() {
    // Removals come first: they take back lines told before the batch.
    if (const int removed = std::exchange(Removed, 0)) emit Model.LastMovesRemoved(removed);
    // Each field is emptied before its signal goes out, so a receiver that causes another Flush
    // does not hear the same change twice.
    if (!Pending.isEmpty()) emit Model.MovesAppended(std::exchange(Pending, QString()));
    if (std::exchange(PiecesMoved, false))
      for (int n = 0; n < NbrPieces; ++n) emit Model.PiecePlaced(n);
    if (std::exchange(TurnMoved, false)) emit Model.TurnChanged();
    if (std::exchange(RedoMoved, false)) emit Model.RedoStoreChanged();
  }

  TGameModel& Model;
  int Depth = 0;
  int Shown = 0;  // wins being shown, which tell their changes at once
  QString Pending;
  int Removed = 0;
  bool PiecesMoved = false;
  bool TurnMoved = false;
  bool RedoMoved = false;
};

TGameModel::TGameModel(QObject* parent) : QObject(parent), Relay(std::make_unique<TRelay>(*this)) {
  State.SetView(Relay.get());
}

TGameModel::~TGameModel() {
  // Members are destroyed in reverse order, Relay before State, so the state must let go of its
  // view first or it would point at a relay that is gone.
  State.SetView(nullptr);
}

void TGameModel::Reset(int foxColumn, int firstTurnIndex) {
  Live = true;
  State.Reset(foxColumn, firstTurnIndex);
  emit GameReset();
}

bool TGameModel::SetUp(const TPosition& start) {
  if (CheckPosition(start) != TPositionError::None) return false;
  Live = true;
  State.SetUp(start);
  emit GameReset();
  return true;
}

void TGameModel::Play(TSquare from, TSquare to) {
  State.MakeMove(State.Cell(from), to.X, to.Y);
  State.ClearRedos();
  emit MoveFinished();
}

void TGameModel::Redo() {
  const int before = State.MoveCount();
  State.RedoMove();
  if (State.MoveCount() > before) emit MoveFinished();
}

void TGameModel::BeginLoad() {
  if (LoadDepth++ == 0) emit LoadBegun();
}

void TGameModel::EndLoad() {
  // Only the outermost pair is told, and an EndLoad without a BeginLoad is ignored.
  if (LoadDepth > 0 && --LoadDepth == 0) emit LoadEnded();
}

void TGameModel::GoTo(int moveCount) {
  moveCount = std::max(moveCount, 0);
  const int ahead = moveCount - State.MoveCount();
  Relay->Begin(ahead > 0 ? static_cast<std::size_t>(ahead) : 0);
  while (State.MoveCount() > moveCount) State.UndoMove();
  while (State.MoveCount() < moveCount && State.RedoCount() > 0) State.RedoMoveUnjudged();
  // Raised just around End, so Jumping() is true while the gathered changes are told.
  ++Jumps;
  Relay->End();
  --Jumps;
}

void TGameModel::SetGame(int foxColumn, int firstTurnIndex, const std::vector<TMoveLine>& line,
                         int played) {
  Reset(foxColumn, firstTurnIndex);
  PlayLine(line, played);
}

bool TGameModel::SetGame(const TPosition& start, const std::vector<TMoveLine>& line, int played) {
  if (CheckPosition(start) != TPositionError::None) return false;
  bool options = false;
  for (int column = 0; column < NbrCols && !options; column += 2)
    for (const TSide first : {TSide::Fox, TSide::Hound})
      if (OptionsStart(column, first) == start) {
        Reset(column, first == TSide::Fox ? 0 : 1);
        options = true;
        break;
      }
  if (!options) SetUp(start);
  PlayLine(line, played);
  return true;
}

void TGameModel::PlayLine(const std::vector<TMoveLine>& line, int played) {
  Relay->Begin(line.size());
  State.ReserveMoves(line.size());
  // The whole line is made first and then undone down to played: ten moves with played at 6 leave
  // the last four to redo.
  for (const TMoveLine& m : line) {
    const int n = State.Cell(m.From);
    if (n == EmptyCell || State.Cell(m.To) != EmptyCell) break;
    State.MakeMoveUnjudged(n, m.To.X, m.To.Y);
  }
  while (State.MoveCount() > std::max(played, 0)) State.UndoMove();
  ++Jumps;
  Relay->End();
  --Jumps;
}

void TGameModel::ShowWinCounts() {
  emit WinCountsChanged();
  QCoreApplication::processEvents();
}

TReplayResult TGameModel::ReplayFile(QByteArray bytes, const TReplayProgress& goOn) {
  ++ReplayDepth;
  StopWanted = false;
  const int before = State.MoveCount();
  auto lines = SplitMoveLineViews(std::string_view(bytes.constData(), bytes.size()));
  Relay->Begin(lines.size());
  const TReplayResult result = ReplayMoveLines(State, lines, [&](std::size_t line) {
    // Reading the stop request also clears it, and a stop ends the replay without asking goOn
    // about that line.
    return !std::exchange(StopWanted, false) && (!goOn || goOn(line, lines.size()));
  });
  if (goOn) goOn(lines.size(), lines.size());
  lines = {};
  bytes = {};
  // What the views hear now is the end of the load, not a part of it.
  --ReplayDepth;
  Relay->End();
  // A replay run inside another leaves this signal to the outer one, and a replay that leaves the
  // move count as it was finishes no move.
  if (ReplayDepth == 0 && State.MoveCount() != before) emit MoveFinished();
  return result;
}

}  // namespace tarnvale
