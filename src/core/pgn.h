#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "fen.h"
#include "game.h"
#include "move_list_file.h"
#include "variant_moves.h"

namespace tarnvale {

// Games in the portable notation, tagged as the variant engines' fox-and-hounds.

constexpr std::string_view VariantName = "fox-and-hounds";
// Larger files are refused unread; reading stops after this many games.
constexpr std::size_t MaxPgnBytes = 16 * 1024 * 1024;
constexpr std::size_t MaxPgnGames = 100000;

// How a game ended by Tarnvale's rules, as its Result and Termination tags say.
enum class TGameEnd { Unfinished, FoxEscaped, FoxTrapped, HoundsBlocked };

struct TPgnTag {
  std::string Name;
  std::string Value;
  friend bool operator==(const TPgnTag&, const TPgnTag&) = default;
};

// What a game's record holds, whoever wrote it.
struct TPgnRecord {
  std::vector<TPgnTag> Tags;
  TPosition Start = VariantStart();
  std::vector<TVariantMove> Moves;
  // Moves of the game after the last one written: past its win, or not the
  // variant's move for the side to move (a move list may hold such).
  std::size_t LeftOut = 0;

  // The tag's value, or empty.
  std::string Tag(std::string_view name) const;
};

// The moves of the game up to the one that decided it: after a win Tarnvale
// lets the winner move on, which the variant's turns cannot write.
TPgnRecord RecordOf(const TGame& game, const std::string& date = "????.??.??");
TGameEnd EndOf(const TPgnRecord& record);
// The tags Tarnvale writes for the record's start and moves.
std::vector<TPgnTag> TagsFor(const TPgnRecord& record, const std::string& date = "????.??.??");
// "1-0" (the fox), "0-1", "1/2-1/2" (nobody can win), "*".
std::string ResultText(TGameEnd end);
std::string TerminationText(TGameEnd end);

std::string WritePgn(const TPgnRecord& record);

enum class TPgnError {
  None,
  TooLarge,
  BadTag,
  UnclosedComment,
  WrongVariant,
  BadFen,
  NotAMove,
  IllegalMove,
  AmbiguousMove,
};

struct TPgnGame {
  TPgnRecord Record;
  int FirstLine = 0;  // from 1
  // The first fault; the moves before it are kept, those after are not.
  TPgnError Error = TPgnError::None;
  int ErrorLine = 0;
  std::string ErrorText;  // the token at fault, cut short
  TFenError FenError = TFenError::None;
  TPositionError PositionError = TPositionError::None;
};

struct TPgnFile {
  std::vector<TPgnGame> Games;
  TPgnError Error = TPgnError::None;  // TooLarge: nothing was read
  bool Truncated = false;             // stopped after MaxPgnGames
};

// Reads every game: comments, variations, annotation glyphs and move
// numbers are skipped, CR LF, LF and lone CR all end lines, a UTF-8 mark in
// front is dropped.
TPgnFile ReadPgn(std::string_view bytes);

// The record's moves as the move list's lines read them.
std::vector<TMoveLine> MoveLinesOf(const TPgnRecord& record);

}  // namespace tarnvale
