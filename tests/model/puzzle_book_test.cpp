/*
 * Compares the puzzles built into the program with those read from the puzzle file, so that the
 * two cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "puzzle_book.h"

namespace tarnvale {
namespace {

TEST(TPuzzleBookTest, ThePuzzlesTravelInsideTheProgramAsTheyWereMade) {
  std::ifstream in(TARNVALE_PUZZLE_FILE, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  const auto made = ReadPuzzles(bytes);
  ASSERT_TRUE(made);
  // Two empty lists would also compare equal.
  EXPECT_FALSE(ShippedPuzzles().empty());
  EXPECT_EQ(ShippedPuzzles(), *made);
}

}  // namespace
}  // namespace tarnvale
