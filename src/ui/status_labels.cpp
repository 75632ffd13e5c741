/*
 * Keeps three labels in step with the game. The model's signals lead to two methods that read the
 * game afresh and rewrite the text, so no turn or tally is stored here.
 */
#include "status_labels.h"

#include <QLabel>

#include "game_model.h"

namespace tarnvale {

TStatusLabels::TStatusLabels(const TGameModel& model, QLabel* turnLbl, QLabel* foxWinLbl,
                             QLabel* houndsWinLbl, QObject* parent)
    : QObject(parent),
      Model(model),
      TurnLbl(turnLbl),
      FoxWinLbl(foxWinLbl),
      HoundsWinLbl(houndsWinLbl) {
  // Connecting writes nothing to the labels: they keep the text they came with until the model
  // first emits.
  connect(&Model, &TGameModel::TurnChanged, this, &TStatusLabels::ShowTurn);
  connect(&Model, &TGameModel::WinCountsChanged, this, &TStatusLabels::ShowWinCounts);
}

void TStatusLabels::ShowTurn() {
  const char turn = Model.Game().Turn();
  const TRgb rgb = SideColors(turn);
  QPalette colours = TurnLbl->palette();
  colours.setColor(QPalette::WindowText, QColor(rgb.R, rgb.G, rgb.B));
  TurnLbl->setPalette(colours);
  TurnLbl->setText(QString::fromLatin1(SideNames(turn)) + QStringLiteral(" moves"));
  TurnLbl->adjustSize();
}

void TStatusLabels::ShowWinCounts() {
  // Only exactly 1 takes the singular: "Fox won 0 games", "Fox won 1 game", "Fox won 2 games".
  auto word = [](int wins) { return wins == 1 ? QStringLiteral("game") : QStringLiteral("games"); };
  const TGame& game = Model.Game();
  FoxWinLbl->setText(QStringLiteral("Fox won %1 %2").arg(game.FoxWins()).arg(word(game.FoxWins())));
  FoxWinLbl->adjustSize();
  HoundsWinLbl->setText(
      QStringLiteral("Hound won %1 %2").arg(game.HoundWins()).arg(word(game.HoundWins())));
  HoundsWinLbl->adjustSize();
}

}  // namespace tarnvale
