/*
 * Reads the puzzles from the program's resources on the first call and keeps the result, even an
 * empty list after a failed read, for later calls.
 */
#include "puzzle_book.h"

#include <QFile>

namespace tarnvale {

const std::vector<TPuzzle>& ShippedPuzzles() {
  static const std::vector<TPuzzle> puzzles = [] {
    QFile file(QStringLiteral(":/puzzles/puzzles.bin"));
    if (!file.open(QIODevice::ReadOnly)) return std::vector<TPuzzle>{};
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return ReadPuzzles({data, static_cast<std::size_t>(bytes.size())})
        .value_or(std::vector<TPuzzle>{});
  }();
  return puzzles;
}

}  // namespace tarnvale
