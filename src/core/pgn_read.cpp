/*
 * Turns PGN bytes into game records in a single pass, checking each move against the board as it
 * is read. Next skips blanks, comments and variations and passes tags to ReadTag and other tokens
 * to Symbol. Current opens a game at its first tag or symbol, Begin settles the start position
 * from the tags at the first move, and Finish closes the game at a result, at a tag after moves,
 * or at the end of the bytes. Faults stay with their game, so reading goes on with the next one.
 */
#include "pgn.h"

#include <algorithm>

namespace tarnvale {

namespace {

constexpr std::size_t MaxErrorText = 40;

// Setting bit 0x20 folds ASCII letters to lower case, so 'F' (0x46) and 'f' (0x66) compare equal.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x | 0x20) == (y | 0x20);
         });
}

// The slash and hyphen keep "1/2-1/2" one token. The star is absent because Next takes it as a
// token of its own, and so is the dot, which parts a move number from its move.
bool IsSymbolChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("_+#=:-/!?").find(c) != std::string_view::npos;
}

bool IsResult(std::string_view s) {
  return s == "1-0" || s == "0-1" || s == "1/2-1/2" || s == "*";
}

// One pass over the bytes; every game is read as its tokens come, so no
// token outlives the step that reads it.
class TReader {
 public:
  // Holds only a view, so the bytes must outlive the reader.
  explicit TReader(std::string_view bytes) : Text(bytes) {
    if (Text.substr(0, 3) == "\xEF\xBB\xBF") Pos = 3;
  }

  TPgnFile Read() {
    while (!File.Truncated && Next()) {
    }
    Finish();
    // Moves the result out, so a reader serves one call.
    return std::move(File);
  }

 private:
  bool AtEnd() const { return Pos >= Text.size(); }
  char Peek() const { return Text[Pos]; }

  // Moves past one character, counting a line at LF, at CR LF once, and at a lone CR.
  void Advance() {
    // Needs a character left to read. The CR of a CR LF counts nothing and leaves LineStart alone;
    // the LF after it does both.
    const char c = Text[Pos++];
    if (c == '\n' || (c == '\r' && (AtEnd() || Peek() != '\n'))) {
      ++Line;
      LineStart = true;
    } else if (c != ' ' && c != '\t' && c != '\r') {
      LineStart = false;
    }
  }

  void SkipLine() {
    const int line = Line;
    while (!AtEnd() && Line == line) Advance();
  }

  // Reads one token and acts on it; false at the end of the bytes.
  bool Next() {
    while (!AtEnd()) {
      const char c = Peek();
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == '\0') {
        Advance();
        continue;
      }
      // Blanks leave LineStart set, so an indented % skips its line too.
      if (c == '%' && LineStart) {
        SkipLine();
        continue;
      }
      break;
    }
    if (AtEnd()) return false;
    const int line = Line;
    const char c = Peek();
    if (c == ';') {
      SkipLine();
    } else if (c == '{') {
      while (!AtEnd() && Peek() != '}') Advance();
      // The fault names the line where the brace opened, since the search for its end may have run
      // through many more.
      if (AtEnd()) {
        Fault(TPgnError::UnclosedComment, line, "{");
        return false;
      }
      Advance();
    } else if (c == '(') {
      ++Depth;
      Advance();
    } else if (c == ')') {
      if (Depth > 0) --Depth;
      Advance();
    } else if (c == '[') {
      ReadTag(line);
    } else if (c == '*') {
      Advance();
      if (Depth == 0) Symbol("*", line);
    } else if (c == '$' || c == '.' || !IsSymbolChar(c)) {
      Advance();
      while (c == '$' && !AtEnd() && Peek() >= '0' && Peek() <= '9') Advance();
    } else {
      const std::size_t start = Pos;
      while (!AtEnd() && IsSymbolChar(Peek())) Advance();
      const std::string_view symbol = Text.substr(start, Pos - start);
      if (Depth == 0) Symbol(symbol, line);
    }
    return true;
  }

  void ReadTag(int line) {
    Advance();
    // Only the bracket has been passed, so what follows is read as ordinary tokens of the
    // variation.
    if (Depth > 0) return;  // a bracket inside a variation is just a character there
    // A tag after moves means a new game has begun, even if the last one had no result.
    if (InMoves) Finish();
    Game& g = Current(line);
    std::string name;
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) Advance();
    while (!AtEnd() && IsSymbolChar(Peek())) {
      name += Peek();
      Advance();
    }
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) Advance();
    if (name.empty() || AtEnd() || Peek() != '"') return BadTag(line, name);
    Advance();
    std::string value;
    while (!AtEnd() && Peek() != '"' && Peek() != '\n' && Peek() != '\r') {
      // The backslash is dropped and the character after it taken as it is, so \" puts a quote in
      // the value instead of ending it.
      if (Peek() == '\\') Advance();
      if (AtEnd()) break;
      // Past the limit characters are still read but not kept, so the closing quote is found.
      if (value.size() < MaxTagValue) value += Peek();
      Advance();
    }
    if (AtEnd() || Peek() != '"') return BadTag(line, name);
    Advance();
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) Advance();
    if (AtEnd() || Peek() != ']') return BadTag(line, name);
    Advance();
    if (g.Tags.size() < MaxTags) g.Tags.push_back({std::move(name), std::move(value)});
  }

  // The rest of the line is dropped so that its pieces are not read as moves; tags on later lines
  // are still kept.
  void BadTag(int line, const std::string& name) {
    Fault(TPgnError::BadTag, line, name.empty() ? "[" : "[" + name);
    SkipLine();
  }

  void Symbol(std::string_view symbol, int line) {
    // Tested before the move numbers and before any error check, so a result also closes a game
    // that has a fault.
    if (IsResult(symbol)) {
      Current(line);
      Finish();
      return;
    }
    if (std::all_of(symbol.begin(), symbol.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return;  // a move number; its dots are skipped as they come
    Game& g = Current(line);
    if (!InMoves) Begin(g, line);
    // After a fault the remaining moves are passed over, because Board no longer follows the game.
    if (CurrentGame().Error != TPgnError::None) return;
    const TMoveTextRead read = ReadMoveText(Board, symbol);
    if (!read.Move) {
      const TPgnError error = read.Error == TMoveTextError::NotAMove  ? TPgnError::NotAMove
                              : read.Error == TMoveTextError::Illegal ? TPgnError::IllegalMove
                                                                      : TPgnError::AmbiguousMove;
      return Fault(error, line, std::string(symbol));
    }
    g.Moves.push_back(*read.Move);
    Board = After(Board, *read.Move);
  }

  using Game = TPgnRecord;

  // The game being read, begun at this line when there is none.
  Game& Current(int line) {
    // The line matters only when a game is opened here. Adding a game may move the others in
    // memory, so references to an earlier game must not be used after that.
    if (!Open) {
      File.Games.emplace_back();
      File.Games.back().FirstLine = line;
      Open = true;
      InMoves = false;
    }
    return File.Games.back().Record;
  }

  // Needs at least one game in the list; call Current first.
  TPgnGame& CurrentGame() { return File.Games.back(); }

  // The first move: the tags are complete and say where the game starts.
  void Begin(Game& g, int line) {
    // Set before the checks, so a start that fails them is not tried again at the next move.
    InMoves = true;
    TPgnGame& game = CurrentGame();
    const std::string variant = g.Tag("Variant");
    if (!variant.empty() && !SameText(variant, VariantName))
      return Fault(TPgnError::WrongVariant, line, variant);
    const std::string fen = g.Tag("FEN");
    if (!fen.empty()) {
      const TFenRead read = ReadFen(fen);
      if (!read.Position) {
        game.FenError = read.Error;
        game.PositionError = read.PositionError;
        return Fault(TPgnError::BadFen, line, fen);
      }
      g.Start = *read.Position;
    }
    Board = g.Start;
  }

  void Fault(TPgnError error, int line, std::string text) {
    // A fault met between games, such as an unclosed comment, needs a game to hold it.
    if (!Open) Current(line);
    TPgnGame& game = CurrentGame();
    if (game.Error != TPgnError::None) return;
    game.Error = error;
    game.ErrorLine = line;
    if (text.size() > MaxErrorText) text = text.substr(0, MaxErrorText) + "...";
    game.ErrorText = std::move(text);
  }

  void Finish() {
    if (!Open) return;
    TPgnGame& game = CurrentGame();
    // A game of tags alone still needs its start checked.
    if (!InMoves && game.Error == TPgnError::None) Begin(game.Record, game.FirstLine);
    // Cleared only after Begin has run: with Open false, a fault there would open a second game.
    Open = false;
    InMoves = false;
    Depth = 0;
    if (File.Games.size() >= MaxPgnGames) File.Truncated = true;
  }

  static constexpr std::size_t MaxTags = 64;
  static constexpr std::size_t MaxTagValue = 1024;

  std::string_view Text;
  std::size_t Pos = 0;
  int Line = 1;
  bool LineStart = true;
  // Variations open at this point; above zero, symbols and tags are passed over.
  int Depth = 0;
  bool Open = false;
  bool InMoves = false;
  // The position after the moves kept so far, against which the next move's text is read.
  TPosition Board;
  TPgnFile File;
};

}  // namespace

TPgnFile ReadPgn(std::string_view bytes) {
  if (bytes.size() > MaxPgnBytes) {
    TPgnFile file;
    file.Error = TPgnError::TooLarge;
    return file;
  }
  return TReader(bytes).Read();
}

}  // namespace tarnvale
