/*
 * Works out what the solver knows of the current position and shows it as a line of text, a hint,
 * tints under a drag and a computer opponent. Placements do not refresh at once: they start
 * Settle, and one Refresh follows the burst. A click that needs the solver table asks for it and
 * leaves a flag or setting behind; once the table is built, Ready calls Refresh, which serves
 * whatever still stands. Drawing is apart from this: DrawCell works the tints out anew at each
 * paint, so the handlers need only invalidate the view.
 */
#include "analysis_controller.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include "game_model.h"
#include "look.h"
#include "main_menu.h"
#include "piece.h"
#include "piece_drag.h"
#include "players.h"
#include "solver_tables.h"
#include "translations.h"
#include "window_layout.h"

namespace tarnvale {

namespace {

// A QActionGroup is exclusive by default, so checking one entry clears the others. Callers pass
// true for one entry in each group, and the click handlers rely on that: they test the checks in
// turn and take the last case when none matched.
QAction* Choice(QMenu* menu, QActionGroup* group, const QString& text, bool checked) {
  QAction* action = menu->addAction(text);
  action->setCheckable(true);
  action->setChecked(checked);
  group->addAction(action);
  return action;
}

}  // namespace

TAnalysisController::TAnalysisController(const TGameModel& model, TBoardView& view,
                                         TPlayers& players, TMainMenu& menu, QWidget* labelParent)
    : QObject(labelParent), Model(model), View(view), Players(players) {
  AnalysisLbl = new QLabel(labelParent);
  AnalysisLbl->setGeometry(AnalysisLblRect);
  AnalysisLbl->setAccessibleDescription(tr("Analysis"));
  AnalysisLbl->hide();
  CreateMenu(menu);
  View.AddOverlay(this);
  connect(&Model, &TGameModel::PiecePlaced, this, &TAnalysisController::PositionChanged);
  // With a player from elsewhere each window plays its own side: no computer takes a seat.
  connect(&Players, &TPlayers::SeatsChanged, this, [this] {
    // Only the enabling changes here; the checked entry and the computer's side stay as they were.
    for (QAction* a : {ComputerNoneAct, ComputerFoxAct, ComputerHoundsAct})
      a->setEnabled(!Players.HasRemotePlayer());
  });
  connect(&View, &TBoardView::PiecesCreated, this, &TAnalysisController::WatchPieces);
  // A zero interval fires once the event loop has handled what is already waiting, so placements
  // made in one go share a refresh.
  Settle.setSingleShot(true);
  Settle.setInterval(0);
  connect(&Settle, &QTimer::timeout, this, &TAnalysisController::Refresh);
  // The computer's turn and the analysis wait for the table, not a timer.
  connect(&Tables, &TTablesWatch::Ready, this, &TAnalysisController::Refresh);
}

void TAnalysisController::CreateMenu(TMainMenu& menu) {
  PlayMenu = menu.AddMenu(tr("&Play"));
  ShowAnalysisAct = PlayMenu->addAction(tr("Show &analysis"));
  ShowAnalysisAct->setCheckable(true);
  connect(ShowAnalysisAct, &QAction::triggered, this, &TAnalysisController::ShowAnalysisClick);
  TellAnalysisAct = PlayMenu->addAction(tr("&Tell the analysis"));
  TellAnalysisAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
  connect(TellAnalysisAct, &QAction::triggered, this, &TAnalysisController::TellAnalysisClick);
  HintAct = PlayMenu->addAction(tr("&Hint"));
  HintAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  connect(HintAct, &QAction::triggered, this, &TAnalysisController::HintClick);
  ReviewGameAct = PlayMenu->addAction(tr("&Review game"));
  ReviewGameAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
  PuzzlesAct = PlayMenu->addAction(tr("&Puzzles"));
  PlayMenu->addSeparator();

  QMenu* plays = PlayMenu->addMenu(tr("&Computer plays"));
  auto* sides = new QActionGroup(this);
  ComputerNoneAct = Choice(plays, sides, tr("&None"), true);
  ComputerFoxAct = Choice(plays, sides, tr("&Fox"), false);
  ComputerHoundsAct = Choice(plays, sides, tr("&Hounds"), false);
  // The group's triggered signal comes from the user's choice and not from setChecked, and by then
  // the checks are up to date for the handler to read.
  connect(sides, &QActionGroup::triggered, this, &TAnalysisController::ComputerClick);

  QMenu* strength = PlayMenu->addMenu(tr("&Strength"));
  auto* levels = new QActionGroup(this);
  PerfectAct = Choice(strength, levels, tr("&Perfect"), true);
  GoodAct = Choice(strength, levels, tr("&Good"), false);
  BeginnerAct = Choice(strength, levels, tr("&Beginner"), false);
  connect(levels, &QActionGroup::triggered, this, &TAnalysisController::StrengthClick);

  ComputerMovesNowAct = PlayMenu->addAction(tr("Computer &moves now"));
  ComputerMovesNowAct->setEnabled(false);
  connect(ComputerMovesNowAct, &QAction::triggered, this,
          &TAnalysisController::ComputerMovesNowClick);
}

TComputerPlayer& TAnalysisController::Computer() const {
  return Players.Computer();
}

bool TAnalysisController::AnalysisShown() const {
  return ShowAnalysisAct->isChecked();
}

// Returns without waiting. A caller must cope with Ready() still giving null and leave the rest to
// the Refresh that follows the build.
void TAnalysisController::NeedTable() {
  if (!SolverTables().Ready()) Tables.Ask();
}

void TAnalysisController::ShowAnalysisClick() {
  if (AnalysisShown()) NeedTable();
  AnalysisLbl->setVisible(AnalysisShown());
  Refresh();
  // Needed when switching off: Refresh may return early then, and tints already painted would stay
  // on the board.
  RepaintBoard();
}

void TAnalysisController::TellAnalysisClick() {
  NeedTable();
  // A table still being built is told when it is done.
  TellWanted = !SolverTables().Ready();
  emit Told(Spoken(true));
}

// Without a table, a listener who asked hears that the analysis is under way, while the telling
// after a move stays silent. A game that gives no solver position is worded from a default result;
// Fox merely fills the side argument, as there is no turn to take.
QString TAnalysisController::Spoken(bool asked) const {
  if (!asked && !AnalysisShown()) return {};
  const TSolver* solver = SolverTables().Ready();
  if (!solver) return asked ? tr("Analysing...") : QString();
  const auto position = TSolver::PositionOf(Model.Game());
  return position ? AnalysisSentence(solver->Analyse(*position), position->Turn)
                  : AnalysisSentence({}, TSide::Fox);
}

// An empty answer means there is nothing to say: analysis hidden, no table, no position, or no win
// to keep. In a won position the answer is never empty, so a piece whose moves all let the win go
// gets a sentence of its own.
QString TAnalysisController::WinningTargets(int pieceNbr) const {
  if (!AnalysisShown()) return {};
  const TSolver* solver = SolverTables().Ready();
  const auto position = TSolver::PositionOf(Model.Game());
  if (!solver || !position || solver->Analyse(*position).Outcome != TOutcome::Win) return {};
  QStringList keeping;
  for (const TSolverMove& m : solver->Moves(*position))
    if (m.PieceNbr == pieceNbr && m.Result.Outcome == TOutcome::Win)
      keeping << QString::fromStdString(SquareName(m.To));
  if (keeping.isEmpty()) return tr("no move of this piece keeps the win");
  return tr("the win is kept on %1").arg(ListOf(keeping));
}

void TAnalysisController::HintClick() {
  NeedTable();
  // Set before Refresh, which returns early when nothing is wanted. Without a table the flag stays
  // up until Ready brings the next Refresh.
  HintWanted = true;
  Refresh();
}

void TAnalysisController::ComputerClick() {
  const TSide side = ComputerFoxAct->isChecked()      ? TSide::Fox
                     : ComputerHoundsAct->isChecked() ? TSide::Hound
                                                      : TSide::None;
  if (side != TSide::None) NeedTable();
  // The side must be set before Refresh, which reads it to decide whether there is anything to do
  // and then lets the computer consider its move.
  Players.SetComputerSide(side);
  ComputerMovesNowAct->setEnabled(side != TSide::None);
  Refresh();
}

void TAnalysisController::StrengthClick() {
  Players.Computer().SetStrength(PerfectAct->isChecked() ? TStrength::Perfect
                                 : GoodAct->isChecked()  ? TStrength::Good
                                                         : TStrength::Beginner);
}

void TAnalysisController::ComputerMovesNowClick() {
  if (!Players.Computer().MoveNow()) Refresh();  // not ready yet: it answers once it can
}

void TAnalysisController::PositionChanged() {
  // The hint belongs to the position it was given for.
  if (HintMove) RepaintBoard();
  HintMove.reset();
  // A hint still waiting for the table is dropped too, as it was asked for the old position.
  // TellWanted stays, since that telling describes whatever position stands when the table is
  // ready.
  HintWanted = false;
  // A running timer is left alone, so later placements do not put the refresh off.
  if (!Settle.isActive()) Settle.start();
}

void TAnalysisController::Refresh() {
  // A direct call does the work of a pending refresh, which would otherwise repeat it.
  Settle.stop();
  const TSolver* solver = SolverTables().Ready();
  const bool active = AnalysisShown() || HintWanted || Players.Computer().Side() != TSide::None;
  // Comes before the early return, so that an analysis asked for is told even while the line is
  // hidden and no computer plays.
  if (TellWanted && solver) {
    TellWanted = false;
    emit Told(Spoken(true));
  }
  if (!active) return;
  const auto position = TSolver::PositionOf(Model.Game());
  UpdateLine(solver, position);
  if (AnalysisShown()) RepaintBoard();  // tints of a drag the change cut short
  if (HintWanted && solver) {
    HintWanted = false;
    // A missing position gives an empty list and so ends as "No move to hint", the same as a
    // position without moves. Of several best moves the first is shown.
    const auto best = position ? solver->BestMoves(*position) : std::vector<TSolverMove>{};
    if (!best.empty()) {
      HintMove = {best.front().From, best.front().To};
      RepaintBoard();
      emit Told(
          tr("Hint: %1").arg(QString::fromStdString(MoveText(best.front().From, best.front().To))));
    } else {
      emit Told(tr("No move to hint"));
    }
  }
  Players.Consider();
}

void TAnalysisController::UpdateLine(const TSolver* solver,
                                     const std::optional<TPosition>& position) {
  if (!AnalysisShown()) return;
  QString text = tr("Analysing...");
  if (solver)
    text = position ? AnalysisSentence(solver->Analyse(*position), position->Turn)
                    : AnalysisSentence({}, TSide::Fox);
  AnalysisLbl->setText(text);
}

void TAnalysisController::WatchPieces() {
  // A drag starting or ending changes the tints.
  for (int n = 0; n < NbrPieces; ++n) View.Piece(n)->installEventFilter(this);
}

// Passes the event on, so the piece still gets its press or release. The filter runs before the
// piece does, so the drag may not have begun or ended yet; DrawCell asks for the dragged piece
// when it paints.
bool TAnalysisController::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
      AnalysisShown())
    RepaintBoard();
  return QObject::eventFilter(watched, event);
}

void TAnalysisController::RepaintBoard() {
  View.Invalidate();
}

// Tints the square if the piece in hand can move there, coloured by the result of that move.
// Nothing is tinted for a piece whose side is not to move.
void TAnalysisController::DrawCell(QPainter& painter, TSquare square, const QRect& rect) {
  const TPiece* dragged = TPieceDrag::Dragged();
  if (AnalysisShown() && dragged && dragged->Side() == Model.Game().Turn()) {
    const TSolver* solver = SolverTables().Ready();
    const auto position = TSolver::PositionOf(Model.Game());
    if (solver && position) {
      for (const TSolverMove& m : solver->Moves(*position)) {
        if (m.PieceNbr != dragged->Number() || m.To != square) continue;
        const TOutcome result = m.Result.Outcome;
        painter.fillRect(rect, result == TOutcome::Win    ? WinTint
                               : result == TOutcome::Loss ? LossTint
                                                          : DrawTint);
      }
    }
  }
  // Frames both ends of the hint, after the tint so that the fill does not cover the frame.
  if (HintMove && (HintMove->first == square || HintMove->second == square)) {
    painter.save();
    painter.setPen(QPen(HintColor, MarkPenWidth));
    painter.setBrush(Qt::NoBrush);
    // The outline reaches one pixel past the rectangle's width. In a cell 40 wide starting at 0
    // the rectangle starts at 1 and is 37 wide, so a one-pixel pen ends at 38, inside the cell's
    // last pixel, 39.
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
    painter.restore();
  }
}

}  // namespace tarnvale
