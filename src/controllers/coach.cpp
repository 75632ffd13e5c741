/*
 * Judges a person's move just after it was made and warns in a bar when it throws something away.
 * PersonMoved compares the chosen move with the history, rebuilds the position before it and has
 * the solver's tables judge it. The advice is kept in Best until the bar asks for it. New games,
 * removed moves and a remote player joining hide the bar.
 */
#include "coach.h"

#include <QMainWindow>
#include <QStatusBar>

#include "coach_bar.h"
#include "coach_texts.h"
#include "game_model.h"
#include "players.h"
#include "solver_tables.h"
#include "status_room.h"

namespace tarnvale {

TCoach::TCoach(const TGameModel& model, TPlayers& players, QMainWindow& window)
    : QObject(&window),
      Model(model),
      Players(players),
      Window(window),
      BarCtl(new TCoachBar(&window)) {
  // Connected after the seats' own handler: the move has been made (or
  // refused) when the coach looks at it.
  connect(&Players.Person(), &TPlayer::MoveChosen, this, &TCoach::PersonMoved);
  connect(&Model, &TGameModel::GameReset, this, &TCoach::Dismiss);
  connect(&Model, &TGameModel::LastMovesRemoved, this, &TCoach::Dismiss);
  connect(&Model, &TGameModel::MovesCleared, this, &TCoach::Dismiss);
  connect(&Players, &TPlayers::SeatsChanged, this, [this] {
    if (Players.HasRemotePlayer()) Dismiss();
  });
  connect(BarCtl, &TCoachBar::PlayOn, this, &TCoach::Dismiss);
  connect(BarCtl, &TCoachBar::TakeBack, this, &TCoach::TakeBackWanted);
  connect(BarCtl, &TCoachBar::ShowBest, this, [this] {
    BarCtl->AddLine(Best);
    emit Told(Best);
  });
}

void TCoach::SetEnabled(bool enabled) {
  On = enabled;
  if (!On) {
    Dismiss();
    return;
  }
  // Requested now, because PersonMoved does not wait: moves made before the tables are ready go
  // unjudged.
  SolverTables().Request();
  // Adding the bar gives it a new parent, so switching on again does not add it twice.
  if (!BarCtl->parentWidget() || BarCtl->parentWidget() == &Window) {
    Window.statusBar()->addPermanentWidget(BarCtl, 1);
    RevealStatusBar(Window);
  }
}

void TCoach::PersonMoved(TSquare from, TSquare to) {
  if (!On || Players.HasRemotePlayer()) return;
  const TSolver* solver = SolverTables().Ready();
  const TGame& game = Model.Game();
  if (!solver || game.History().empty()) return;
  const TMoveRec& last = game.History().back();
  // A move the seats refused left the game as it was.
  if (last.FromSq != from || last.ToSq != to) return;
  auto before = TSolver::PositionOf(game);
  if (!before) return;
  // The game already holds the position after the move. Putting the piece back on its source
  // square and giving the turn to its side restores the one before: for piece 0, the fox is to
  // move again.
  PieceSquareOf(*before, last.PieceNbr) = from;
  before->Turn = last.PieceNbr == 0 ? TSide::Fox : TSide::Hound;
  const TCoachNote note = JudgeForCoach(*solver, *before, from, to);
  if (note.Throw == TThrow::None) {
    // A sound move also clears the warning about an earlier one.
    Dismiss();
    return;
  }
  const QString warning = CoachWarning(before->Turn, note);
  Best = CoachBestMove(note);
  BarCtl->ShowWarning(warning);
  emit Told(warning);
}

void TCoach::Dismiss() {
  BarCtl->hide();
}

}  // namespace tarnvale
