/*
 * Adds the Play menu and shows what the solver knows: a line of analysis, a framed hint and tints
 * under a dragged piece, besides steering the computer player. The solver's table is requested
 * when a feature first needs it and polled until it is ready. Menu choices, position changes and
 * the finished table all lead to Refresh, which updates the pieces, the line and the hint and then
 * lets the player consider a move. DrawCell paints from the state kept here whenever a cell is
 * drawn.
 */
#include "analysis_controller.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include "board.h"
#include "computer_player.h"
#include "form1.h"
#include "main_menu.h"
#include "piece.h"
#include "piece_drag.h"
#include "solver_tables.h"

namespace tarnvale {

const QColor TAnalysisController::HintColor(0, 90, 255);
// An alpha of 120 out of 255 lets the square show through the tints.
const QColor TAnalysisController::WinTint(0, 170, 0, 120);
const QColor TAnalysisController::DrawTint(230, 200, 0, 120);
const QColor TAnalysisController::LossTint(210, 0, 0, 120);

namespace {

QString AnalysisLine(const TAnalysis& analysis, char turn) {
  const QString text = QString::fromStdString(AnalysisText(analysis, turn));
  switch (analysis.Outcome) {
    case TOutcome::Win:
    case TOutcome::Loss:
    case TOutcome::Draw:
      return QStringLiteral("Best play: ") + text;
    default:
      return text;
  }
}

// The group is exclusive, so checking one choice clears the others. Setting the check here does
// not emit triggered: the initial choices never reach the player through the click handlers.
QAction* Choice(QMenu* menu, QActionGroup* group, const QString& text, bool checked) {
  QAction* action = menu->addAction(text);
  action->setCheckable(true);
  action->setChecked(checked);
  group->addAction(action);
  return action;
}

}  // namespace

TAnalysisController::TAnalysisController(TForm1& form, TMainMenu& menu)
    : QObject(&form), Form(form), Player(new TComputerPlayer(form)) {
  // In the free space right of the turn label, short of the move list.
  AnalysisLbl = new QLabel(Form.Content);
  AnalysisLbl->setGeometry(528, 16, 280, 17);
  AnalysisLbl->hide();
  CreateMenu(menu);
  // With an interval of 0 the timer fires once control is back in the event loop, so a run of
  // position changes made in one go costs one Refresh.
  Settle.setSingleShot(true);
  Settle.setInterval(0);
  connect(&Settle, &QTimer::timeout, this, &TAnalysisController::Refresh);
  ReadyPoll.setInterval(5);
  // Runs only while a table is awaited; the Refresh then fills in the line, the hint or the
  // computer's move that had to wait.
  connect(&ReadyPoll, &QTimer::timeout, this, [this] {
    if (!SolverTables().Ready()) return;
    ReadyPoll.stop();
    Refresh();
  });
}

void TAnalysisController::CreateMenu(TMainMenu& menu) {
  PlayMenu = menu.AddMenu(QStringLiteral("&Play"));
  ShowAnalysisAct = PlayMenu->addAction(QStringLiteral("Show &analysis"));
  ShowAnalysisAct->setCheckable(true);
  connect(ShowAnalysisAct, &QAction::triggered, this, &TAnalysisController::ShowAnalysisClick);
  HintAct = PlayMenu->addAction(QStringLiteral("&Hint"));
  HintAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  connect(HintAct, &QAction::triggered, this, &TAnalysisController::HintClick);
  PlayMenu->addSeparator();

  QMenu* plays = PlayMenu->addMenu(QStringLiteral("&Computer plays"));
  auto* sides = new QActionGroup(this);
  ComputerNoneAct = Choice(plays, sides, QStringLiteral("&None"), true);
  ComputerFoxAct = Choice(plays, sides, QStringLiteral("&Fox"), false);
  ComputerHoundsAct = Choice(plays, sides, QStringLiteral("&Hounds"), false);
  connect(sides, &QActionGroup::triggered, this, &TAnalysisController::ComputerClick);

  QMenu* strength = PlayMenu->addMenu(QStringLiteral("&Strength"));
  auto* levels = new QActionGroup(this);
  PerfectAct = Choice(strength, levels, QStringLiteral("&Perfect"), true);
  GoodAct = Choice(strength, levels, QStringLiteral("&Good"), false);
  BeginnerAct = Choice(strength, levels, QStringLiteral("&Beginner"), false);
  connect(levels, &QActionGroup::triggered, this, &TAnalysisController::StrengthClick);

  ComputerMovesNowAct = PlayMenu->addAction(QStringLiteral("Computer &moves now"));
  ComputerMovesNowAct->setEnabled(false);
  connect(ComputerMovesNowAct, &QAction::triggered, this,
          &TAnalysisController::ComputerMovesNowClick);
}

bool TAnalysisController::AnalysisShown() const {
  return ShowAnalysisAct->isChecked();
}

// Starts the poll only if the table is not there yet. When it is, nothing more is needed, because
// each caller goes on to Refresh itself.
void TAnalysisController::NeedTable() {
  SolverTables().Request();
  if (!SolverTables().Ready() && !ReadyPoll.isActive()) ReadyPoll.start();
}

void TAnalysisController::ShowAnalysisClick() {
  if (AnalysisShown()) NeedTable();
  AnalysisLbl->setVisible(AnalysisShown());
  Refresh();
  // Needed when analysis is switched off as well: Refresh repaints for tints only while it is on.
  RepaintBoard();
}

void TAnalysisController::HintClick() {
  NeedTable();
  // Only a wish at this point: Refresh turns it into a framed move once the table is ready, and a
  // change of position before then cancels it.
  HintWanted = true;
  Refresh();
}

void TAnalysisController::ComputerClick() {
  const char side = ComputerFoxAct->isChecked()      ? FoxSide
                    : ComputerHoundsAct->isChecked() ? HoundSide
                                                     : 0;
  if (side) NeedTable();
  Player->SetSide(side);
  ComputerMovesNowAct->setEnabled(side != 0);
  // Also needed after None, so that UpdatePieces makes the computer's former pieces draggable
  // again.
  Refresh();
}

void TAnalysisController::StrengthClick() {
  Player->SetStrength(PerfectAct->isChecked() ? TStrength::Perfect
                      : GoodAct->isChecked()  ? TStrength::Good
                                              : TStrength::Beginner);
}

void TAnalysisController::ComputerMovesNowClick() {
  if (!Player->MoveNow()) Refresh();  // not ready yet: it answers once it can
}

void TAnalysisController::PositionChanged() {
  // The hint belongs to the position it was given for.
  if (HintMove) RepaintBoard();
  HintMove.reset();
  // A hint still waiting for the table is dropped too, or it would appear for a position it was
  // not asked for.
  HintWanted = false;
  if (!Settle.isActive()) Settle.start();
}

// Only counts, and holds the computer so that it does not answer the undo at once; taking moves
// back is left to the caller. With the computer as hounds, a fox move followed by a hound move
// gives 2, while a fox move not yet answered gives 1.
int TAnalysisController::UndoSteps() {
  Player->Hold();
  const auto& history = Form.Game().History();
  const char side = Player->Side();
  const std::size_t n = history.size();
  // Fewer than two moves cannot hold a move and its reply, and the index n - 2 below would wrap
  // around.
  if (side == 0 || n < 2) return 1;
  auto sideOf = [&](const TMoveRec& m) { return Form.Game().Piece(m.PieceNbr).Side; };
  // The computer's reply goes together with the move it answered.
  return sideOf(history[n - 1]) == side && sideOf(history[n - 2]) != side ? 2 : 1;
}

void TAnalysisController::HistoryStepped() {
  Player->Hold();
}

void TAnalysisController::PlayerMoved() {
  Player->Release();
}

// Stops Settle first, as this call does the work it was waiting to do. The pieces are updated
// before the early return, since who may drag them matters even when nothing is shown.
void TAnalysisController::Refresh() {
  Settle.stop();
  UpdatePieces();
  const TSolver* solver = SolverTables().Ready();
  const bool active = AnalysisShown() || HintWanted || Player->Side() != 0;
  if (!active) return;
  const auto position = TSolver::PositionOf(Form.Game());
  UpdateLine(solver, position);
  if (AnalysisShown()) RepaintBoard();  // tints of a drag the change cut short
  if (HintWanted && solver) {
    // Cleared whatever comes of it: a position that cannot be analysed, or one without moves,
    // shows no hint and is not tried again.
    HintWanted = false;
    const auto best = position ? solver->BestMoves(*position) : std::vector<TSolverMove>{};
    if (!best.empty()) {
      HintMove = {best.front().From, best.front().To};
      RepaintBoard();
    }
  }
  Player->Consider();
}

// Shows "Analysing..." until the table is ready, and "No analysis" for a board the solver has no
// position for.
void TAnalysisController::UpdateLine(const TSolver* solver,
                                     const std::optional<TPosition>& position) {
  if (!AnalysisShown()) return;
  QString text = QStringLiteral("Analysing...");
  if (solver)
    text = position ? AnalysisLine(solver->Analyse(*position), position->Turn)
                    : QStringLiteral("No analysis");
  AnalysisLbl->setText(text);
}

void TAnalysisController::UpdatePieces() {
  for (int n = 0; n < NbrPieces; ++n) {
    TPiece* piece = Form.Pieces(n);
    if (!piece) return;  // before the set-up
    // The player may not drag the computer's pieces; with no side given to the computer, all can
    // be dragged.
    piece->SetDraggable(Player->Side() == 0 || piece->Side() != Player->Side());
    // A drag starting or ending changes the tints.
    if (!PiecesWatched) piece->installEventFilter(this);
  }
  // Reached only after every piece was found, so a call made before the set-up leaves the filters
  // to a later one.
  PiecesWatched = true;
}

// The filter sees the event before the piece does and lets it through, so dragging works as
// before. It only asks for a repaint; DrawCell finds out for itself what is being dragged.
bool TAnalysisController::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
      AnalysisShown())
    RepaintBoard();
  return QObject::eventFilter(watched, event);
}

void TAnalysisController::RepaintBoard() {
  if (Form.Board) Form.Board->Invalidate();
}

void TAnalysisController::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  const TSquare square{col, row};
  const TPiece* dragged = TPieceDrag::Dragged();
  // A piece whose side is not to move gets no tints, as the solver lists moves for the side to
  // move only.
  if (AnalysisShown() && dragged && dragged->Side() == Form.Game().Turn()) {
    const TSolver* solver = SolverTables().Ready();
    const auto position = TSolver::PositionOf(Form.Game());
    if (solver && position) {
      for (const TSolverMove& m : solver->Moves(*position)) {
        if (m.PieceNbr != dragged->Number() || m.To != square) continue;
        // Anything but a win or a loss takes the draw tint.
        const TOutcome result = m.Result.Outcome;
        painter.fillRect(rect, result == TOutcome::Win    ? WinTint
                               : result == TOutcome::Loss ? LossTint
                                                          : DrawTint);
      }
    }
  }
  if (HintMove && (HintMove->first == square || HintMove->second == square)) {
    painter.save();
    painter.setPen(QPen(HintColor, 3));
    painter.setBrush(Qt::NoBrush);
    // The pen is 3 wide and centred on the line, so the inset keeps the frame inside its cell: in
    // a cell of 40 pixels the lines run at 1 and 38 and cover 0 to 2 and 37 to 39.
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
    painter.restore();
  }
}

}  // namespace tarnvale
