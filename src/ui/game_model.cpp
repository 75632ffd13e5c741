#include "game_model.h"

#include <QCoreApplication>

namespace tarnvale {

// The rules' callbacks, turned into the model's signals.
class TGameModel::TRelay : public TGameView {
 public:
  explicit TRelay(TGameModel& model) : Model(model) {}

  void MoveListAppend(const std::string& text) override {
    emit Model.MoveAppended(QString::fromStdString(text));
  }
  void MoveListDeleteLast() override { emit Model.LastMoveRemoved(); }
  void MoveListClear() override { emit Model.MovesCleared(); }
  void PiecePlaced(int pieceNbr) override { emit Model.PiecePlaced(pieceNbr); }
  void ShowTurn() override { emit Model.TurnChanged(); }
  void ShowWinCounts() override { Model.ShowWinCounts(); }
  void AnnounceWinner(const std::string& message) override {
    emit Model.WinnerFound(QString::fromStdString(message));
  }
  void RedoChanged() override { emit Model.RedoStoreChanged(); }

 private:
  TGameModel& Model;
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

TReplayResult TGameModel::Replay(const std::vector<std::string>& lines) {
  return ReplayMoveLines(State, lines);
}

}  // namespace tarnvale
