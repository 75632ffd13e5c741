// Feeds arbitrary bytes to the network game's line reader and parser, as a
// peer would send them, and plays what they carry on a game the way a
// receiving window checks it: moves only when they pass, games only when
// they replay. The same bytes, whole, are a datagram for the beacon's parsers.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net_beacon.h"
#include "net_game.h"
#include "support/invariants.h"

namespace tarnvale {
namespace {

void Require(const testing::AssertionResult& result, const char* where) {
  if (result) return;
  std::fprintf(stderr, "%s: %s\n", where, result.message());
  std::abort();
}

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

class TReceiver {
 public:
  void Take(const std::string& line) {
    Require(line.size() < NetMaxLineBytes, "the reader passed a line over the bound");
    Require(line.find('\n') == std::string::npos, "a line holds its break");
    const TNetParsed parsed = ParseNetMessage(line);
    if (!parsed.Message) return;
    // What is read is written the same way again, and reads back alike.
    const std::string again = FormatNetMessage(*parsed.Message);
    Require(again.size() <= NetMaxLineBytes, "a message read writes an over-long line");
    const TNetParsed reread = ParseNetMessage(std::string_view(again).substr(0, again.size() - 1));
    Require(reread.Message && FormatNetMessage(*reread.Message) == again,
            "a message does not read back as written");
    std::visit([this](const auto& m) { On(m); }, *parsed.Message);
  }

 private:
  template <class T>
  void On(const T&) {}
  void On(const TNetGameHeader& header) {
    Pending = {header.Change, header.FoxColumn, header.FirstMover, header.Played, {}, header.Start};
    Lines.Begin(header.Total);
    Finish();
  }
  void On(const TNetLine& line) {
    if (Lines.Take(line)) Finish();
  }
  void On(const TNetMove& move) {
    // Each side in turn claims to have sent it.
    const TSide sender = (++Moves % 2) ? TSide::Fox : TSide::Hound;
    if (CheckNetMove(Game, move, sender)) return;
    const int n = Game.Cell(move.Move.From);
    Game.MakeMove(n, move.Move.To.X, move.Move.To.Y);
    Game.ClearRedos();
    Require(PositionIsConsistent(Game), "after a move that passed");
  }

  void Finish() {
    if (!Lines.Complete()) return;
    Pending.Line = Lines.Finish();
    const auto built = BuildNetGame(Pending);
    if (!built) return;
    Require(GameIsConsistent(*built), "a game built from its lines");
    Require(built->StartsFromSetUp() == Pending.Start.has_value(),
            "a game built from a set-up start starts elsewhere");
    Require(NetGameOf(*built, Pending.FoxColumn, Pending.Change).SameGame(Pending),
            "a game built from its lines is another game");
    Game = *built;
  }

  TGame Game;
  TNetGame Pending;
  TNetLineCollector Lines;
  int Moves = 0;
};

}  // namespace
}  // namespace tarnvale

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarnvale;
  if (size == 0) return 0;
  const std::string_view datagram(reinterpret_cast<const char*>(data), size);
  if (const auto beacon = ParseNetBeacon(datagram)) {
    Require(datagram.size() <= NetMaxBeaconBytes, "a beacon over its bound was read");
    Require(FormatNetBeacon(*beacon) == datagram, "a beacon does not write back as read");
    Require(NetBeaconName(beacon->Name) == beacon->Name, "a beacon's name is none a host sends");
  }
  if (const auto port = ParseNetBeaconBye(datagram))
    Require(FormatNetBeaconBye(*port) == datagram, "a goodbye does not write back as read");
  // The first byte picks how the bytes arrive: in pieces of 1 to 256.
  const std::size_t piece = data[0] + 1u;
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  TNetLineReader reader;
  TReceiver receiver;
  while (!bytes.empty()) {
    const bool ok = reader.Feed(bytes.substr(0, piece));
    Require(reader.Buffered() < NetMaxLineBytes + piece, "the reader holds more than a line");
    while (auto line = reader.Next()) receiver.Take(*line);
    Require(reader.Buffered() < NetMaxLineBytes, "a drained reader holds more than a line");
    if (!ok) break;
    bytes.remove_prefix(std::min(piece, bytes.size()));
  }
  return 0;
}
