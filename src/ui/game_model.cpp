/*
 * Wraps the game rules in a Qt object, so that the rules' view calls reach the window as signals.
 * Moves, resets and replays go into State, which reports to the relay; outside a replay the relay
 * emits at once. Replays may nest, and held changes go out when the outermost one ends.
 */
#include "game_model.h"

#include <QCoreApplication>

namespace tarnvale {

// The rules' callbacks, turned into the model's signals. In a batch the
// changes are gathered and told once, when the batch ends or before a win
// is shown; a shown win lets input run, which is told as it happens.
class TGameModel::TRelay : public TGameView {
 public:
  explicit TRelay(TGameModel& model) : Model(model) {}

  void Begin() { ++Depth; }
  void End() {
    --Depth;
    if (Depth == 0) Flush();
  }

  void MoveListAppend(const std::string& text) override {
    if (!Batching()) return emit Model.MovesAppended(QString::fromStdString(text));
    // Appending "a" and then "b" in a batch gives one signal carrying "a\nb", so a listener must
    // be ready for several lines at once.
    if (!Pending.isEmpty()) Pending += '\n';
    Pending += QString::fromStdString(text);
  }
  void MoveListDeleteLast() override {
    // The line to remove may still be in Pending, so it goes out first; otherwise listeners would
    // delete an older one.
    Flush();
    emit Model.LastMoveRemoved();
  }
  void MoveListClear() override {
    Pending.clear();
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
    // Counted before the event loop runs, so changes made by input during it are emitted at once;
    // AnnounceWinner takes the count back.
    ++Shown;
    Model.ShowWinCounts();
  }
  void AnnounceWinner(const std::string& message) override {
    emit Model.WinnerFound(QString::fromStdString(message));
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
    // Each store is emptied before its signal, so a slot that leads back here cannot send the same
    // change twice.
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
  bool PiecesMoved = false;
  bool TurnMoved = false;
  bool RedoMoved = false;
};

TGameModel::TGameModel(QObject* parent) : QObject(parent), Relay(std::make_unique<TRelay>(*this)) {
  State.SetView(Relay.get());
}

TGameModel::~TGameModel() {
  State.SetView(nullptr);
}

void TGameModel::Reset(int foxColumn, int firstTurnIndex) {
  Live = true;
  State.Reset(foxColumn, firstTurnIndex);
  emit GameReset();
}

void TGameModel::Play(TSquare from, TSquare to) {
  State.MakeMove(State.Cell(from), to.X, to.Y);
  State.ClearRedos();
}

void TGameModel::ShowWinCounts() {
  emit WinCountsChanged();
  QCoreApplication::processEvents();
}

TReplayResult TGameModel::Replay(const std::vector<std::string>& lines, const TReplayGoOn& goOn) {
  ++ReplayDepth;
  StopWanted = false;
  Relay->Begin();
  const TReplayResult result = ReplayMoveLines(State, lines, [&](std::size_t line) {
    // A stop request is used up as it is read, and comes before goOn, which may be empty.
    return !std::exchange(StopWanted, false) && (!goOn || goOn(line));
  });
  Relay->End();
  --ReplayDepth;
  return result;
}

}  // namespace tarnvale
