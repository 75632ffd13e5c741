#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game.h"

namespace tarnvale {

// Larger files are refused before the board is touched.
constexpr std::size_t MaxMoveListBytes = 1024 * 1024;

// Splits a file's bytes into lines: CR LF, lone CR and lone LF all break a
// line, a last line without a break counts, a NUL ends the text, and a UTF-8
// byte-order mark in front is dropped.
std::vector<std::string> SplitMoveLines(std::string_view bytes);
// The same lines as views into the bytes, which must outlive them: a long
// file splits without a string per line.
std::vector<std::string_view> SplitMoveLineViews(std::string_view bytes);

// The text a move list is saved as: every line ends in CR LF.
std::string JoinMoveLines(const std::vector<std::string>& lines);

struct TMoveLine {
  TSquare From;
  TSquare To;
};

// Reads characters 1, 2, 4 and 5; upper-case letters name the same squares.
std::optional<TMoveLine> DecodeMoveLine(std::string_view line);

// Why a line of a move list could not be replayed; the text layer words it.
enum class TMoveListError { None, NotAMove, NoPiece, TargetTaken };

struct TReplayResult {
  bool Complete = true;
  int LineNumber = 0;  // counted from 1, of the first line not replayed
  std::string LineText;
  TMoveListError Error = TMoveListError::None;
};

// Asked before each line (by its index from 0) whether to go on.
using TReplayGoOn = std::function<bool(std::size_t line)>;

// Replays lines onto the game as it stands, stopping at the first line that
// is not a move this board can make; blank lines are skipped. When goOn
// says no, the replay ends there as if the file ended: complete.
TReplayResult ReplayMoveLines(TGame& game, const std::vector<std::string>& lines,
                              const TReplayGoOn& goOn = {});
TReplayResult ReplayMoveLines(TGame& game, const std::vector<std::string_view>& lines,
                              const TReplayGoOn& goOn = {});

}  // namespace tarnvale
