/*
 * Keeps three labels in step with the game. The model's signals call the two Show methods, which
 * read the game afresh each time, so no turn or count is stored here. The constructor only
 * connects: the labels keep their earlier text until a signal or a direct call.
 */
#include "status_labels.h"

#include <QLabel>

#include "game_model.h"
#include "translations.h"

namespace tarnvale {

TStatusLabels::TStatusLabels(const TGameModel& model, QLabel* turnLbl, QLabel* foxWinLbl,
                             QLabel* houndsWinLbl, QObject* parent)
    : QObject(parent),
      Model(model),
      TurnLbl(turnLbl),
      FoxWinLbl(foxWinLbl),
      HoundsWinLbl(houndsWinLbl) {
  connect(&Model, &TGameModel::TurnChanged, this, &TStatusLabels::ShowTurn);
  connect(&Model, &TGameModel::WinCountsChanged, this, &TStatusLabels::ShowWinCounts);
}

void TStatusLabels::ShowTurn() {
  const TSide turn = Model.Game().Turn();
  const TRgb rgb = SideColors(turn);
  // Changing a copy of the label's own palette leaves its other colours as they were.
  QPalette colours = TurnLbl->palette();
  colours.setColor(QPalette::WindowText, QColor(rgb.R, rgb.G, rgb.B));
  TurnLbl->setPalette(colours);
  TurnLbl->setText(turn == TSide::Fox ? tr("Fox moves") : tr("Hound moves"));
  TurnLbl->adjustSize();
}

void TStatusLabels::ShowWinCounts() {
  const TGame& game = Model.Game();
  // Without a loaded translation tr fills in %n but leaves "game(s)", so EnglishPlural gets the
  // count too.
  FoxWinLbl->setText(
      EnglishPlural(tr("Fox won %n game(s)", nullptr, game.FoxWins()), game.FoxWins()));
  FoxWinLbl->adjustSize();
  HoundsWinLbl->setText(
      EnglishPlural(tr("Hound won %n game(s)", nullptr, game.HoundWins()), game.HoundWins()));
  HoundsWinLbl->adjustSize();
}

}  // namespace tarnvale
