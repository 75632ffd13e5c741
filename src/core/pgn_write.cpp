/*
 * Builds a game's record from its history and writes it as PGN text. RecordOf replays the history
 * into moves, then TagsFor replays those through EndOf to word the result, and WritePgn prints the
 * tags and moves as the record holds them. The outcome is thus worked out when the tags are made,
 * not when the text is written, so a record whose moves change needs its tags made again.
 */
#include "pgn.h"

#include <algorithm>

namespace tarnvale {

namespace {
std::string Quoted(const std::string& value) {
  std::string out = "\"";
  for (const char c : value) {
    if (c == '"' || c == '\\') out += '\\';
    // A line break would end the tag's line; the standard has none in a value.
    out += (c == '\n' || c == '\r') ? ' ' : c;
  }
  return out + "\"";
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x | 0x20) == (y | 0x20);
         });
}
}  // namespace

// Letter case is ignored, and the first tag of that name wins.
std::string TPgnRecord::Tag(std::string_view name) const {
  for (const TPgnTag& t : Tags)
    if (SameName(t.Name, name)) return t.Value;
  return {};
}

// Stops at the first move that wins, so later moves cannot change the outcome. Hounds to move with
// no legal move, and no winner, make the draw.
TGameEnd EndOf(const TPgnRecord& record) {
  TPosition p = record.Start;
  for (const TVariantMove& m : record.Moves) {
    p = After(p, m);
    const TSide winner = WinnerOf(p);
    if (winner == TSide::Fox) return TGameEnd::FoxEscaped;
    if (winner == TSide::Hound) return TGameEnd::FoxTrapped;
  }
  if (WinnerOf(p) == TSide::None && LegalMoves(p).empty() && p.Turn == TSide::Hound)
    return TGameEnd::HoundsBlocked;
  return TGameEnd::Unfinished;
}

std::string ResultText(TGameEnd end) {
  switch (end) {
    case TGameEnd::FoxEscaped:
      return "1-0";
    case TGameEnd::FoxTrapped:
      return "0-1";
    case TGameEnd::HoundsBlocked:
      return "1/2-1/2";
    case TGameEnd::Unfinished:
      break;
  }
  return "*";
}

std::string TerminationText(TGameEnd end) {
  switch (end) {
    case TGameEnd::FoxEscaped:
      return "fox got past the hounds";
    case TGameEnd::FoxTrapped:
      return "fox trapped";
    case TGameEnd::HoundsBlocked:
      return "hounds cannot move";
    case TGameEnd::Unfinished:
      break;
  }
  return "unterminated";
}

TPgnRecord RecordOf(const TGame& game, const std::string& date) {
  TPgnRecord record;
  record.Start = game.StartPosition();
  TPosition p = record.Start;
  const auto& history = game.History();
  for (const TMoveRec& m : history) {
    // Tested before each move is taken, so the winning move is kept and those after it are not: a
    // history of 12 moves won at the 9th gives 9 moves and a LeftOut of 3.
    if (WinnerOf(p) != TSide::None) break;
    const TVariantMove move{m.PieceNbr, m.FromSq, m.ToSq};
    const auto legal = LegalMoves(p);
    if (std::find(legal.begin(), legal.end(), move) == legal.end()) break;
    record.Moves.push_back(move);
    p = After(p, move);
  }
  record.LeftOut = history.size() - record.Moves.size();
  // Must follow the loop, as the Result and Termination tags are worked out from the moves.
  record.Tags = TagsFor(record, date);
  return record;
}

std::vector<TPgnTag> TagsFor(const TPgnRecord& record, const std::string& date) {
  const TGameEnd end = EndOf(record);
  std::vector<TPgnTag> tags = {{"Event", "Tarnvale game"},
                               {"Site", "?"},
                               {"Date", date},
                               {"Round", "-"},
                               {"White", "Fox"},
                               {"Black", "Hounds"},
                               {"Result", ResultText(end)},
                               {"Variant", std::string(VariantName)}};
  // The reader takes the variant's start when there is no FEN tag. The comparison includes the
  // hounds' order, so the same squares listed in another order still get one.
  if (!(record.Start == VariantStart())) {
    tags.push_back({"SetUp", "1"});
    tags.push_back({"FEN", WriteFen(record.Start)});
  }
  tags.push_back({"Termination", TerminationText(end)});
  return tags;
}

std::string WritePgn(const TPgnRecord& record) {
  std::string out;
  for (const TPgnTag& t : record.Tags) out += "[" + t.Name + " " + Quoted(t.Value) + "]\n";
  out += "\n";
  std::string line;
  // Tokens are never split. The 1 is the space between: a line of 75 takes a token of 3 to reach
  // 79, while a token of 4 starts a new line.
  const auto put = [&](const std::string& token) {
    // The export format keeps lines under 80 characters.
    if (!line.empty() && line.size() + 1 + token.size() > 79) {
      out += line + "\n";
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += token;
  };
  TPosition p = record.Start;
  int number = 1;
  bool first = true;
  // The fox's move opens each number and the hounds' move ends it. When the hounds start, the text
  // runs "1..." and their move, then "2." and the fox's.
  for (const TVariantMove& m : record.Moves) {
    if (p.Turn == TSide::Fox)
      put(std::to_string(number) + ".");
    else if (first)
      put(std::to_string(number) + "...");
    // The text is made from the position before the move, so p advances only afterwards.
    put(ShortMoveText(p, m));
    if (p.Turn == TSide::Hound) ++number;
    p = After(p, m);
    first = false;
  }
  std::string result = record.Tag("Result");
  // Taken from the tag, so the closing token and the Result tag agree.
  put(result.empty() ? "*" : result);
  out += line + "\n";
  return out;
}

std::vector<TMoveLine> MoveLinesOf(const TPgnRecord& record) {
  std::vector<TMoveLine> lines;
  lines.reserve(record.Moves.size());
  for (const TVariantMove& m : record.Moves) lines.push_back({m.From, m.To});
  return lines;
}

}  // namespace tarnvale
