// A monkey in the window: random input, seeded, against the real window on
// Qt's offscreen platform, with the game's invariants checked after every
// event. A failure writes the events so far to a file that --replay runs
// again, event for event.
//   monkey --seconds N [--seed S] [--log FILE]
//   monkey --replay FILE
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <functional>
#include <map>
#include <sstream>

#include "computer_player.h"
#include "core/core_fixtures.h"
#include "file_service.h"
#include "history_navigator.h"
#include "main_menu.h"
#include "monkey/monkey_kit.h"
#include "network_play.h"
#include "piece_drag.h"
#include "radio_group.h"
#include "review_model.h"
#include "review_plot.h"
#include "review_window.h"
#include "ui/fake_desktop.h"

namespace tarnvale {
namespace {

// Handling times, in ms, above which an event counts as a finding. A load,
// and anything that may build the solver's table first, have their own.
constexpr qint64 EventBudgetMs = 100;
constexpr qint64 LoadBudgetMs = 2000;
constexpr qint64 TableBudgetMs = 1500;

struct TFinding {
  std::string What;
};

// Drives one window with random events. Step seeds the generator, picks an action by weight, runs
// and times it, then checks the window against its game. The window, the tallies and the saved
// file carry over between events, so a replay has to run the whole list in order: a seed alone
// repeats an event's draws, not the position it met.
class TMonkey {
 public:
  explicit TMonkey(double slowdown) : Slowdown(slowdown) {
    // These pauses are static and are set before Open builds the window. At 10 to 30 ms, a wait in
    // LetTimePass can outlast them.
    THistoryNavigator::RewindPause = std::chrono::milliseconds(20);
    TComputerPlayer::Pause = std::chrono::milliseconds(10);
    TBoardView::GlideTime = std::chrono::milliseconds(30);
    Pool = MakeMonkeyFiles(Dir, true);
    // Answers the boxes the window opens during an action. It draws from the event's own
    // generator, so a replay gives the same answers; the rest is skipped one time in five, and
    // only where the box offers it.
    Fake.Answer = [this](const TFakeDesktop::TMessage& box) {
      CheckLoopLevel("a message box");
      if (box.Buttons == TMessageButtons::OkAndSkip && Draw(5) == 0)
        return TMessageAnswer::SkipTheRest;
      return TMessageAnswer::Ok;
    };
    // Comes last, so the files and the answers are ready before the window can ask for them.
    Open();
  }

  // Runs one event from its own seed; false with Failure set on a finding.
  bool Step(std::uint64_t eventSeed, int number) {
    // Seeding anew for each event keeps its draws independent of how many numbers earlier events
    // used.
    Rng.seed(eventSeed);
    Number = number;
    // The pick and the action share one stream of numbers. Changing a weight, the order of the
    // actions or the number of draws changes what an old log replays.
    const std::size_t pick = PickAction(Actions(), Rng);
    LastAction = Actions()[pick].Name;
    QElapsedTimer clock;
    clock.start();
    // Defaults for this event; an action may raise the budget and add its deliberate waits while
    // it runs.
    Budget = EventBudgetMs;
    Waited = 0;
    (this->*Actions()[pick].Act)();
    // An action may name itself more closely.
    const qint64 took = clock.elapsed() - Waited;
    Longest[LastAction] = std::max(Longest[LastAction], took);
    // With a slowdown of 3, an ordinary event may take 300 ms instead of 100.
    if (took > static_cast<qint64>(static_cast<double>(Budget) * Slowdown))
      Fail("took " + std::to_string(took) + " ms");
    // Skipped after a failure, since the window may already be in a state the checks would only
    // report again.
    if (Failure.empty()) CheckInvariants();
    return Failure.empty();
  }

  // Empty as long as nothing was found; once set it keeps the first finding.
  std::string Failure;
  std::string LastAction;
  std::map<std::string, qint64> Longest;

 private:
  // The weights add up to 115, so a drag to a square comes up in about 26 of 100 events.
  // PickAction walks the list in this order.
  static const std::vector<TMonkeyAction<TMonkey>>& Actions() {
    static const std::vector<TMonkeyAction<TMonkey>> actions = {
        {"drag to a square", 30, &TMonkey::DragToSquare},
        {"drag anywhere", 6, &TMonkey::DragAnywhere},
        {"drag cancelled", 4, &TMonkey::DragCancelled},
        {"click a button", 10, &TMonkey::ClickButton},
        {"choose a radio item", 3, &TMonkey::ChooseRadio},
        {"click the check box", 2, &TMonkey::ClickCheckBox},
        {"click a move-list line", 8, &TMonkey::ClickMoveList},
        {"U or R somewhere", 10, &TMonkey::TypeUndoRedo},
        {"type into a text box", 3, &TMonkey::TypeText},
        {"menu action", 10, &TMonkey::TriggerMenu},
        {"keyboard play keys", 8, &TMonkey::BoardKeys},
        {"Escape", 3, &TMonkey::PressEscape},
        {"load a file", 4, &TMonkey::LoadFile},
        {"save", 2, &TMonkey::Save},
        {"let time pass", 6, &TMonkey::LetTimePass},
        {"review window", 6, &TMonkey::UseReview},
    };
    return actions;
  }

  int Draw(int n) { return DrawBelow(Rng, n); }

  void Open() {
    Form = std::make_unique<TForm1>();
    // Once the moves are cleared, what was typed into the list no longer counts, and it can be
    // compared with the game again.
    QObject::connect(&Form->Model, &TGameModel::MovesCleared, [this] { ListTyped = false; });
    // A load resets the game too, so this clears the flag first and LoadFile sets it again
    // afterwards. The counter is how LoadFile knows that a reset happened.
    QObject::connect(&Form->Model, &TGameModel::GameReset, [this] {
      LoadedHistory = false;
      ++Resets;
    });
    Form->show();
    if (!QTest::qWaitForWindowActive(Form.get())) Fail("the window did not come up");
  }

  // The qualified name is needed: inside the class the plain one would find this method and not
  // the function from the kit.
  QPoint CellCentre(TSquare sq) const { return tarnvale::CellCentre(*Form, sq); }
  TSquare RandomSquare() { return {Draw(NbrCols), Draw(NbrRows)}; }
  TPiece* RandomPiece() { return Form->Pieces(Draw(NbrPieces)); }

  // Half the drags go to the given point with a random piece. The others replace both piece and
  // point by a legal step, without which few drags would be moves and games would hardly advance.
  void DragTo(QPoint global) {
    TPiece* piece = RandomPiece();
    const bool legal = Draw(2) == 0;
    if (legal) {  // aim at a legal step of the side to move, when there is one
      const TGame& game = Form->Game();
      for (int n = 0; n < NbrPieces; ++n) {
        // The search starts at a piece that depends on the event's number: with five pieces, event
        // 7 looks at 2, 3, 4, 0 and 1. Nothing ends the loops early, so the last legal step found
        // is the one dragged; if there is none, the random piece and point stay.
        const TSquare from = game.Piece((n + Number) % NbrPieces).Square;
        if (game.Piece((n + Number) % NbrPieces).Side != game.Turn()) continue;
        for (const TSquare d : {TSquare{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
          if (game.CanMovePiece(from, {from.X + d.X, from.Y + d.Y})) {
            piece = Form->Pieces((n + Number) % NbrPieces);
            global = CellCentre({from.X + d.X, from.Y + d.Y});
          }
      }
    }
    PressOn(piece);
    MoveOn(piece, global);
    ReleaseOn(piece, global);
  }

  void DragToSquare() { DragTo(CellCentre(RandomSquare())); }

  void DragAnywhere() {
    // The drop may land up to 50 pixels outside the window's frame, so drags that leave the window
    // are covered too.
    const QRect window = Form->frameGeometry();
    const QPoint at(window.left() - 50 + Draw(window.width() + 100),
                    window.top() - 50 + Draw(window.height() + 100));
    DragTo(at);
  }

  // Gives up a drag halfway, by Escape or by the window losing activation, and then still releases
  // the button, as a hand on the mouse would.
  void DragCancelled() {
    TPiece* piece = RandomPiece();
    const QPoint to = CellCentre(RandomSquare());
    PressOn(piece);
    MoveOn(piece, to);
    if (Draw(2)) {
      FocusRandom()->setFocus();
      // No widget may have the focus, and the key then goes to the window itself.
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form.get(),
                      Qt::Key_Escape);
    } else {
      // Only the event is sent. The window stays active, so later events still find it ready for
      // keys.
      QEvent deactivate(QEvent::WindowDeactivate);
      QCoreApplication::sendEvent(Form.get(), &deactivate);
    }
    ReleaseOn(piece, to);
  }

  QWidget* FocusRandom() {
    QWidget* controls[] = {Form->Memo1, Form->movelist, Form->ResetBtn, Form->UndoBtn,
                           Form->Board, Form->SaveBtn,  Form->Loadbtn};
    QWidget* w = controls[Draw(static_cast<int>(std::size(controls)))];
    // A hidden control cannot take the focus, so the Reset button stands in for it.
    return w->isVisible() ? w : Form->ResetBtn;
  }

  void ClickButton() {
    QPushButton* buttons[] = {Form->ResetBtn, Form->UndoBtn, Form->RedoBtn, Form->SaveBtn,
                              Form->Loadbtn};
    QPushButton* b = buttons[Draw(static_cast<int>(std::size(buttons)))];
    // Load and save need a file answer queued, a larger budget and checks of their own, so their
    // buttons go through the same methods as the menu.
    if (b == Form->Loadbtn) return LoadFile();
    if (b == Form->SaveBtn) return Save();
    if (b->isVisible()) QTest::mouseClick(b, Qt::LeftButton);
  }

  void ChooseRadio() {
    TRadioGroup* group = Draw(2) ? Form->Foxgrp : Form->FirstTurn;
    ClickRadioMark(group->Item(Draw(group->Count())));
  }

  void ClickCheckBox() { QTest::mouseClick(Form->ShowLabels, Qt::LeftButton); }

  void ClickMoveList() {
    TMoveListMemo* list = Form->movelist;
    // A text document has at least one block even when empty, so Draw is not asked for a number
    // below zero lines.
    ClickMoveListLine(list, Draw(list->document()->blockCount()));
  }

  void TypeUndoRedo() {
    QWidget* target = FocusRandom();
    target->setFocus();
    // Set whether or not the list takes the letter as text. It only switches off the line-by-line
    // comparison, until the moves are next cleared.
    if (target == Form->movelist) ListTyped = true;
    const char keys[] = {'u', 'U', 'r', 'R'};
    QTest::keyClick(target, keys[Draw(4)]);
  }

  void TypeText() {
    QPlainTextEdit* box = Draw(2) ? static_cast<QPlainTextEdit*>(Form->movelist) : Form->Memo1;
    box->setFocus();
    if (box == Form->movelist) ListTyped = true;
    const char* texts[] = {"x", "zz", "a8-b7", " ", ""};
    const char* text = texts[Draw(static_cast<int>(std::size(texts)))];
    if (*text)
      QTest::keyClicks(box, QString::fromLatin1(text));
    else
      QTest::keyClick(box, Qt::Key_Return);
  }

  // Flattens the menu tree: a submenu is entered and not listed itself, so each action collected
  // is one that can be triggered.
  void CollectActions(QMenu* menu, QList<QAction*>& into) {
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      if (a->menu()) {
        CollectActions(a->menu(), into);
        continue;
      }
      if (a == Form->MainMenu->QuitAct) continue;  // ends the run
      into << a;
    }
  }

  void TriggerMenu() {
    QList<QAction*> actions;
    for (QAction* top : Form->menuBar()->actions())
      if (top->menu()) CollectActions(top->menu(), actions);
    QAction* a = actions[Draw(static_cast<int>(actions.size()))];
    // A disabled action uses up the event without doing anything.
    if (!a->isEnabled()) return;
    const QString text = a->text();
    if (a == Form->MainMenu->LoadAct) return LoadFile();
    if (a == Form->MainMenu->SaveAct) return Save();
    // A network game needs a peer; its own tests play it.
    if (a == Form->Network->HostAct || a == Form->Network->JoinAct) return;
    // The Play menu may wait for the solver's table the first time.
    Budget = TableBudgetMs;
    // Named before the trigger, so a finding inside it, and its longest time, belong to the menu
    // item and not to menus in general.
    LastAction = "menu " + a->text().remove('&').toStdString();
    a->trigger();
    // Help windows are not modal; close them again now and then.
    if (Draw(2))
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w != Form.get() && w->isVisible() && qobject_cast<QDialog*>(w)) w->close();
  }

  // When keyboard play is off, one event in three turns it on first; the others send the keys all
  // the same, to see that they do no harm.
  void BoardKeys() {
    if (!Form->MainMenu->KeyboardPlayAct->isChecked() && Draw(3) == 0)
      Form->MainMenu->KeyboardPlayAct->trigger();
    Form->Board->setFocus();
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                            Qt::Key_Down, Qt::Key_Space, Qt::Key_Escape};
    // One to six keys; the count is drawn once, before the first key.
    for (int i = 0, n = 1 + Draw(6); i < n; ++i) QTest::keyClick(Form->Board, keys[Draw(6)]);
  }

  void PressEscape() {
    QWidget* target = FocusRandom();
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
  }

  void LoadFile() {
    LastAction = "load a file";
    Budget = LoadBudgetMs;
    // One time in eight no answer is queued, so the dialog finds no file chosen for it.
    if (Draw(8)) Fake.Answers << Pool[Draw(static_cast<int>(Pool.size()))];
    // One load in six is cancelled on its way, at 1024, 2048, 3072 or 4096; -1 stands for no
    // cancelling.
    Fake.CancelProgressAt = Draw(6) == 0 ? 1024 * (1 + Draw(4)) : -1;
    // Compared after the click: a changed count means the load really set up a game, while a
    // refused or cancelled one leaves the history as it was.
    const int resets = Resets;
    QTest::mouseClick(Form->Loadbtn, Qt::LeftButton);
    // An answer that was not used must not be taken by the next dialog.
    Fake.Answers.clear();
    // A file's moves are replayed whoever is to move, and an undo hands
    // the turn to the mover: such a history need not redo to its turn.
    if (Resets != resets) LoadedHistory = true;
  }

  void Save() {
    LastAction = "save";
    Budget = LoadBudgetMs;  // the file is written to disk before it replaces the old one
    const QString path = Dir.filePath(QStringLiteral("saved.txt"));
    // Removed first, so that a file found afterwards was written by this very save.
    QFile::remove(path);
    const bool chosen = Draw(6) != 0;
    if (chosen) Fake.Answers << path;
    QTest::mouseClick(Form->SaveBtn, Qt::LeftButton);
    Fake.Answers.clear();
    if (!chosen || !QFile::exists(path)) return;
    std::vector<std::string> lines;
    // Taken from the list on screen and not from the game, because the list may hold typed text
    // and that is saved as well.
    for (const QString& line : Form->movelist->Lines())
      lines.push_back(line.toLatin1().toStdString());
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    if (file.readAll().toStdString() != JoinMoveLines(lines))
      Fail("the saved bytes are not the move list");
  }

  // Opens the review, clicks a row or a point of its plot, steps with the
  // keys in its table, or closes it.
  void UseReview() {
    Budget = LoadBudgetMs;  // opening it judges the whole game
    // With the review open, one event in four comes in here, and half of those close it. The
    // others, and an event that finds it closed, ask for the review.
    if (!Form->Review || !Form->Review->isVisible() || Draw(4) == 0) {
      if (Form->Review && Form->Review->isVisible() && Draw(2))
        Form->Review->close();
      else
        Form->ReviewGameClick();
      return;
    }
    TReviewWindow& review = *Form->Review;
    switch (Draw(4)) {
      case 0: {
        const int rows = review.Rows->rowCount();
        if (rows == 0) return;
        const QModelIndex index = review.Rows->index(Draw(rows), 0);
        // A row out of view has its rectangle outside the viewport, and a click there would miss
        // it.
        review.Table->scrollTo(index);
        QTest::mouseClick(review.Table->viewport(), Qt::LeftButton, {},
                          review.Table->visualRect(index).center());
        return;
      }
      case 1:
        QTest::mouseClick(review.Plot, Qt::LeftButton, {},
                          QPoint(Draw(review.Plot->width()), review.Plot->height() / 2));
        return;
      case 2: {
        const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Home,
                                Qt::Key_End};
        review.Table->setFocus();
        QTest::keyClick(review.Table, keys[Draw(5)]);
        return;
      }
      default:
        review.CopyClick();
    }
  }

  void LetTimePass() {
    // Mostly up to 59 ms, enough to land in the middle of a glide or a pause; one time in four
    // long enough for them to end.
    const int ms = Draw(4) == 0 ? 300 : Draw(60);
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(ms);
    // The measured time is added, not the requested one, because a wait can overrun and the
    // overrun would count against the budget.
    Waited += clock.elapsed();
  }

  void CheckLoopLevel(const char* where) {
    // The run handles events without a main loop, so nesting starts from zero. Two loops inside
    // each other are allowed; a third means that boxes pile up.
    if (QThread::currentThread()->loopLevel() > 2)
      Fail(std::string("event loops nested ") +
           std::to_string(QThread::currentThread()->loopLevel()) + " deep at " + where);
  }

  void CheckInvariants() {
    const TGame& game = Form->Game();
    // Once someone typed into the move list its lines need not match the game, so only the rest of
    // the window is compared.
    if (const std::string why = WindowDisagrees(*Form, !ListTyped); !why.empty()) return Fail(why);
    // The tallies are remembered from event to event and may only stay or grow, across new games
    // too.
    if (game.FoxWins() < FoxWins || game.HoundWins() < HoundWins) return Fail("a tally went down");
    FoxWins = game.FoxWins();
    HoundWins = game.HoundWins();
    CheckLoopLevel("an event's end");
    // Undo to the start and redo to the end on a copy gives the same game,
    // for a history that players made.
    if (LoadedHistory) return;
    TGame copy = game;
    // Detached from the window, so that the undos and redos below do not reach the real board.
    copy.SetView(nullptr);
    const TSnapshot before = Snap(copy);
    // Read once, since the count changes in the loops. With 5 moves played and 2 to redo, five
    // undos leave 0 and 7, and five redos lead back to 5 and 2.
    const int moves = copy.MoveCount();
    for (int i = 0; i < moves; ++i) copy.UndoMove();
    for (int i = 0; i < moves; ++i) copy.RedoMove();
    if (!(Snap(copy) == before)) {
      const TSnapshot after = Snap(copy);
      std::ostringstream why;
      why << "undo and redo on a copy do not give the game back: turn " << before.Turn << " -> "
          << after.Turn << ", " << before.History.size() << " -> " << after.History.size()
          << " moves";
      Fail(why.str());
    }
  }

  // Keeps the first finding only: a box may report one in the middle of an action, and what fails
  // after it may just be its consequence.
  void Fail(const std::string& what) {
    if (Failure.empty()) Failure = what;
  }

  double Slowdown;
  std::mt19937_64 Rng;
  int Number = 0;
  qint64 Budget = EventBudgetMs;
  // Time spent waiting on purpose, taken off the event's handling time.
  qint64 Waited = 0;
  bool ListTyped = false;
  bool LoadedHistory = false;
  int Resets = 0;
  // The tallies at the end of the last event, against which the next one is checked.
  int FoxWins = 0;
  int HoundWins = 0;
  QTemporaryDir Dir;
  QStringList Pool;
  TFakeDesktop Fake;
  // Declared last and so destroyed first, while the fake desktop and the folder with the files
  // still exist.
  std::unique_ptr<TForm1> Form;
};

}  // namespace
}  // namespace tarnvale

int main(int argc, char* argv[]) {
  using namespace tarnvale;
  // The run's seed is not needed here, because Step seeds the generator before anything is drawn.
  return RunMonkey(argc, argv, "monkey", "monkey_events.txt", [](double slowdown, std::uint64_t) {
    return std::make_unique<TMonkey>(slowdown);
  });
}
