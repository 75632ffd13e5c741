/*
 * Splits the bytes of a move list into lines, replays such lines onto a game, and joins lines into
 * text for saving. Replay decodes a line into two squares and checks them against the board as the
 * earlier lines left it before making the move, so the order of lines matters. A line that fails
 * ends the replay, and the moves before it stay made.
 */
#include "move_list_file.h"

namespace tarnvale {

std::vector<std::string_view> SplitMoveLineViews(std::string_view bytes) {
  if (const auto nul = bytes.find('\0'); nul != std::string_view::npos)
    bytes = bytes.substr(0, nul);
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    // Skipping the LF of a CR LF pair avoids an extra empty line. Real empty lines are kept, so an
    // index still matches the line's place in the file.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

// Copies each view, so the result may outlive the bytes.
std::vector<std::string> SplitMoveLines(std::string_view bytes) {
  const auto views = SplitMoveLineViews(bytes);
  return {views.begin(), views.end()};
}

std::string JoinMoveLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

namespace {

std::optional<int> DecodeColumn(char ch) {
  if (ch >= 'A' && ch <= 'H') ch = static_cast<char>(ch - 'A' + 'a');
  if (ch < 'a' || ch > 'h') return std::nullopt;
  return ch - 'a';
}

std::optional<int> DecodeRow(char ch) {
  if (ch < '1' || ch > '8') return std::nullopt;
  return ch - '1';
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

// The length test guards the indexing below. The third character and anything after the fifth are
// ignored: "b7-c6" gives {1, 6} and {2, 5}.
std::optional<TMoveLine> DecodeMoveLine(std::string_view line) {
  if (line.size() < 5) return std::nullopt;
  const auto fc = DecodeColumn(line[0]);
  const auto fr = DecodeRow(line[1]);
  const auto tc = DecodeColumn(line[3]);
  const auto tr = DecodeRow(line[4]);
  if (!fc || !fr || !tc || !tr) return std::nullopt;
  return TMoveLine{{*fc, *fr}, {*tc, *tr}};
}

namespace {

template <class TLine>
TReplayResult Replay(TGame& game, const std::vector<TLine>& lines, const TReplayGoOn& goOn) {
  // An upper bound, since blank lines make no move.
  game.ReserveMoves(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty goOn tests false and is not called. Breaking out reaches the default result, which
    // counts as complete.
    if (goOn && !goOn(i)) break;
    const std::string_view line = lines[i];
    if (IsBlank(line)) continue;
    // The number includes blank lines, and the text is copied so that the result does not depend
    // on the caller's lines.
    auto fail = [&](TMoveListError error) {
      return TReplayResult{false, static_cast<int>(i + 1), std::string(line), error};
    };
    const auto move = DecodeMoveLine(line);
    if (!move) return fail(TMoveListError::NotAMove);
    const int n = game.Cell(move->From);
    if (n == EmptyCell) return fail(TMoveListError::NoPiece);
    // This also refuses a move to its own square, which the piece itself still occupies.
    if (game.Cell(move->To) != EmptyCell) return fail(TMoveListError::TargetTaken);
    game.MakeMove(n, move->To.X, move->To.Y);
  }
  return {};
}

}  // namespace

TReplayResult ReplayMoveLines(TGame& game, const std::vector<std::string>& lines,
                              const TReplayGoOn& goOn) {
  return Replay(game, lines, goOn);
}

TReplayResult ReplayMoveLines(TGame& game, const std::vector<std::string_view>& lines,
                              const TReplayGoOn& goOn) {
  return Replay(game, lines, goOn);
}

}  // namespace tarnvale
