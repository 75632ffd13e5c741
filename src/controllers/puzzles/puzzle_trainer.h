#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "puzzle.h"
#include "puzzle_attempt.h"
#include "puzzle_record.h"
#include "solver_tables.h"

namespace tarnvale {

class TGameModel;
class TGameReview;
class TPlayers;

// The puzzles on a board of their own: it sets each one up, judges the
// person's moves by the table before the board takes them, answers a right
// one with the line's defence, and rates the first try at each shipped
// puzzle. Positions from a played game go first when there are any.
class TPuzzleTrainer : public QObject {
  Q_OBJECT
 public:
  enum class TState { Waiting, Solving, Missed, Solved, Shown };
  // How many of the last puzzles are not given again soon.
  static constexpr std::size_t RecentCount = 30;
  // A practised position's line goes no further than this.
  static constexpr int PractiseMoves = 6;

  TPuzzleTrainer(TGameModel& model, TPlayers& players, QObject* parent);

  // The first puzzle, once the table is ready; again, nothing new.
  void Start();
  // Each position before a mistake that gave a win away, as a puzzle.
  static std::vector<TPuzzle> PractiseFrom(const TSolver& solver, const TGameReview& review);
  void Practise(std::vector<TPuzzle> puzzles);
  void Next();
  void Retry();
  void ShowSolution();
  void SetThemes(std::uint8_t themes);

  TState State() const { return Now; }
  const TPuzzle* Current() const { return Puzzle; }
  bool Practising() const { return PractiseAt > 0; }
  QString Task() const;
  // The judgment of the last move, or the solution once shown.
  const QString& Judgment() const { return Said; }
  const TPuzzleRecord& Record() const { return Rec; }
  // The change of the rating the last rated try made.
  int Change() const { return LastChange; }

 signals:
  // A puzzle is on the board, or the state, the judgment or the rating changed.
  void Changed();
  // For a screen reader: the task, each judgment, the solution.
  void Told(const QString& text);
  // For a screen reader: the judgment of a right move, which names the
  // answer that is played next, told in that move's place.
  void ToldWithAnswer(const QString& text);

 private:
  bool Check(TSquare from, TSquare to);
  void PersonMoved();
  void Show(const TPuzzle& puzzle, std::optional<std::size_t> index);
  void Rate(double score);
  void Say(const QString& text);

  TGameModel& Model;
  TPlayers& Players;
  TTablesWatch Tables;
  TPuzzleRecord Rec;
  TState Now = TState::Waiting;
  std::vector<TPuzzle> Practice;
  std::size_t PractiseAt = 0;  // the practised position shown, from 1; 0 for none
  const TPuzzle* Puzzle = nullptr;
  std::optional<std::size_t> Index;  // of a shipped puzzle
  std::unique_ptr<TPuzzleAttempt> Attempt;
  std::optional<TPuzzleMove> Reply;  // the defence to the move being made
  bool Rated = false;
  int LastChange = 0;
  std::vector<std::size_t> Recent;
  QString Said;
};

}  // namespace tarnvale
