/*
 * Runs puzzles on the board: picks one, sets it up, judges the person's moves and rates the first
 * try. Next chooses between the practice positions and the shipped puzzles, and Show puts the
 * choice on the board. A person's move passes through Check before the model makes it; PersonMoved
 * then follows, tells the judgment and plays the defence that Check left in Reply. Judging needs
 * the solver's table, so the trainer stays in Waiting until that is ready.
 */
#include "puzzle_trainer.h"

#include <QCoreApplication>

#include "game_model.h"
#include "game_review.h"
#include "players.h"
#include "puzzle_book.h"
#include "puzzle_maker.h"
#include "puzzle_texts.h"
#include "translations.h"

namespace tarnvale {

TPuzzleTrainer::TPuzzleTrainer(TGameModel& model, TPlayers& players, QObject* parent)
    : QObject(parent), Model(model), Players(players) {
  Rec.Load();
  Players.SetComputerSide(TSide::None);
  // The check must be in place before a move is chosen: through it a mistake is refused and never
  // reaches the board.
  Players.SetPersonCheck([this](TSquare from, TSquare to) { return Check(from, to); });
  // After the seats' own handler: the right move is on the board then.
  connect(&Players.Person(), &TPlayer::MoveChosen, this, &TPuzzleTrainer::PersonMoved);
  connect(&Tables, &TTablesWatch::Ready, this, [this] {
    if (Now == TState::Waiting) Next();
  });
}

void TPuzzleTrainer::Start() {
  if (Now != TState::Waiting) return;
  // Now stays Waiting until Show runs, so when the table arrives the Ready handler finds that
  // state and calls Next.
  if (SolverTables().Ready())
    Next();
  else
    Tables.Ask();
}

std::vector<TPuzzle> TPuzzleTrainer::PractiseFrom(const TSolver& solver,
                                                  const TGameReview& review) {
  std::vector<TPuzzle> puzzles;
  // A draw given away has no win to find again.
  for (const std::size_t i : review.WinsThrownAway()) {
    // A position that yields no puzzle is left out, so the result may be shorter than the list of
    // wins thrown away.
    if (auto puzzle = PracticeFrom(solver, review.Position(i), PractiseMoves))
      puzzles.push_back(std::move(*puzzle));
  }
  return puzzles;
}

void TPuzzleTrainer::Practise(std::vector<TPuzzle> puzzles) {
  Practice = std::move(puzzles);
  PractiseAt = 0;
  if (Practice.empty()) return Start();
  if (!SolverTables().Ready()) {
    // Going back to Waiting lets the Ready handler call Next, and makes Check refuse moves
    // meanwhile.
    Now = TState::Waiting;
    Tables.Ask();
    return;
  }
  Next();
}

void TPuzzleTrainer::Next() {
  if (!SolverTables().Ready()) return;
  // PractiseAt counts from 1 once a position is shown. With two positions, the first two calls
  // show entries 0 and 1 and leave it at 2; the third finds 2 < 2 false and goes on to the shipped
  // puzzles.
  if (PractiseAt < Practice.size()) {
    ++PractiseAt;
    return Show(Practice[PractiseAt - 1], std::nullopt);
  }
  PractiseAt = 0;
  Practice.clear();
  const std::vector<TPuzzle>& shipped = ShippedPuzzles();
  auto pick = PickPuzzle(shipped, Rec.Player().Rating, Rec.Themes(), Recent);
  // With no pick while some puzzles are held back as recent, the list is forgotten and the choice
  // made once more.
  if (!pick && !Recent.empty()) {
    Recent.clear();
    pick = PickPuzzle(shipped, Rec.Player().Rating, Rec.Themes(), Recent);
  }
  if (!pick) return;
  Recent.push_back(*pick);
  if (Recent.size() > RecentCount) Recent.erase(Recent.begin());
  Show(shipped[*pick], pick);
}

void TPuzzleTrainer::Show(const TPuzzle& puzzle, std::optional<std::size_t> index) {
  // This points into Practice or the shipped list, so it holds only as long as that vector keeps
  // its elements.
  Puzzle = &puzzle;
  Index = index;
  Attempt = std::make_unique<TPuzzleAttempt>(puzzle);
  Rated = false;
  LastChange = 0;
  Now = TState::Solving;
  Said.clear();
  Model.SetUp(puzzle.Start);
  emit Changed();
  Say(Practising() ? Sentences(PractiseCountText(static_cast<int>(PractiseAt),
                                                 static_cast<int>(Practice.size())),
                               Task())
                   : Task());
}

QString TPuzzleTrainer::Task() const {
  return Puzzle ? PuzzleTask(Puzzle->Solver()) : QString();
}

void TPuzzleTrainer::Retry() {
  if (!Puzzle) return;
  // Rated stays as it was, so a retry after a rated mistake cannot change the rating again.
  Attempt->Retry();
  Now = TState::Solving;
  Said.clear();
  Model.SetUp(Puzzle->Start);
  emit Changed();
  Say(Task());
}

bool TPuzzleTrainer::Check(TSquare from, TSquare to) {
  const TSolver* solver = SolverTables().Ready();
  if (Now != TState::Solving || !solver) return false;
  const TPuzzleAttempt::TJudged judged = Attempt->Play(*solver, from, to);
  if (judged.Step == TPuzzleAttempt::TStep::Mistake) {
    Now = TState::Missed;
    Rate(0);
    Said = PuzzleMistake(Puzzle->Solver(), judged.Result);
    emit Changed();
    Say(Said);
    return false;
  }
  // Kept for PersonMoved: the defence can be played only after the person's move is on the board,
  // and Check runs before that.
  Reply = judged.Reply;
  if (judged.Step == TPuzzleAttempt::TStep::Solved) {
    Now = TState::Solved;
    Rate(1);
    Said = PuzzleSolvedText();
  } else {
    Said = PuzzleRightMove(Puzzle->Solver(), *judged.Reply);
  }
  return true;
}

void TPuzzleTrainer::PersonMoved() {
  // After a mistake the state is Missed, and Check has told the judgment already.
  if (Said.isEmpty() || (Now != TState::Solving && Now != TState::Solved)) return;
  // Taking the reply out empties the member, so the same defence is not played twice.
  const auto reply = std::exchange(Reply, std::nullopt);
  // A right move's judgment names the answer: told once, as that move.
  const bool named = reply && Now == TState::Solving;
  if (named) emit ToldWithAnswer(Said);
  if (reply) Model.Play(reply->From, reply->To);
  emit Changed();
  if (!named) Say(Said);
}

void TPuzzleTrainer::ShowSolution() {
  const TSolver* solver = SolverTables().Ready();
  if (!Puzzle || !solver || Now == TState::Solved || Now == TState::Shown) return;
  // Shown from where the board stands, a mistake taken back already.
  QString moves;
  while (const auto best = Attempt->Solution()) {
    // The attempt and the model are given the same moves, so that the next Solution continues from
    // the position on the board. Model.Play is called directly and so does not pass through Check.
    const TPuzzleAttempt::TJudged judged = Attempt->Play(*solver, best->From, best->To);
    Model.Play(best->From, best->To);
    QString line = QString::fromStdString(MoveText(best->From, best->To));
    if (judged.Reply) {
      Model.Play(judged.Reply->From, judged.Reply->To);
      line = tr("%1, %2", "a list")
                 .arg(line, QString::fromStdString(MoveText(judged.Reply->From, judged.Reply->To)));
    }
    moves = moves.isEmpty() ? line : tr("%1, %2", "a list").arg(moves, line);
  }
  // Asking for the solution counts as a failed try, unless this puzzle has been rated already.
  Rate(0);
  Now = TState::Shown;
  Said = PuzzleSolutionText(moves);
  emit Changed();
  Say(Said);
}

void TPuzzleTrainer::SetThemes(std::uint8_t themes) {
  Rec.SetThemes(themes & AllThemes);
  Rec.Save();
}

void TPuzzleTrainer::Rate(double score) {
  // Only the first go counts, and only at a shipped puzzle: a game's own
  // position has no rating of its own to meet.
  if (Rated || !Index) return;
  Rated = true;
  LastChange = Rec.Rate(*Index, *Puzzle, score);
}

void TPuzzleTrainer::Say(const QString& text) {
  emit Told(text);
}

}  // namespace tarnvale
