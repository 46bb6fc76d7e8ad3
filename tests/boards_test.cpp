// The shipped move tables against the rule they follow: straight-clear moves, with the listed
// exceptions on the 4×4 board.
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <utility>

#include "core/boards.h"
#include "platform/screen_description.h"

using core::Board;
using Move = std::pair<int, int>;

namespace {

std::set<Move> movesOf(const Board& board) {
  std::set<Move> moves;
  for (int from = 1; from <= board.dots(); ++from) {
    for (int k = 0; k < board.reach(from); ++k)
      moves.insert({from, board.reachable(from, k)});
  }
  return moves;
}

// A move is straight-clear when its line passes over no other dot's centre.
std::set<Move> straightClear(int side) {
  std::set<Move> moves;
  for (int a = 1; a <= side * side; ++a) {
    for (int b = 1; b <= side * side; ++b) {
      if (a == b) continue;
      int dr = std::abs((a - 1) / side - (b - 1) / side);
      int dc = std::abs((a - 1) % side - (b - 1) % side);
      if (std::gcd(dr, dc) == 1) moves.insert({a, b});
    }
  }
  return moves;
}

// The dot echo and the drawn path keep a board's dots in rows of kMostBoardDots and leave out any
// past it, so every board of the game must fit.
TEST(Boards, EveryBoardFitsTheRowsThatKeepItsDots) {
  for (const core::Board* board : {&core::kBoard3x3, &core::kBoard4x4})
    EXPECT_LE(board->dots(), platform::kMostBoardDots) << board->side;
}

TEST(Boards, RowsAreAscendingDistinctDotsPaddedWithZeros) {
  for (const Board* board : {&core::kBoard3x3, &core::kBoard4x4}) {
    SCOPED_TRACE(board->side);
    ASSERT_EQ(board->reachCount.size(), static_cast<std::size_t>(board->dots()));
    ASSERT_EQ(board->table.size(), static_cast<std::size_t>(board->dots() * board->cellsPerRow));
    for (int dot = 1; dot <= board->dots(); ++dot) {
      int nonZero = 0;
      for (int k = 0; k < board->cellsPerRow; ++k) {
        int cell = board->reachable(dot, k);
        if (k < board->reach(dot)) {
          EXPECT_GE(cell, 1);
          EXPECT_LE(cell, board->dots());
          EXPECT_NE(cell, dot);
          if (k > 0) {
            EXPECT_LT(board->reachable(dot, k - 1), cell) << "dot " << dot;
          }
        } else {
          EXPECT_EQ(cell, 0) << "dot " << dot << " cell " << k;
        }
        nonZero += cell != 0;
      }
      EXPECT_EQ(board->reach(dot), nonZero) << "dot " << dot;
    }
  }
}

TEST(Boards, ThreeByThreeHoldsExactlyTheStraightClearMovesBothWays) {
  auto moves = movesOf(core::kBoard3x3);
  EXPECT_EQ(moves, straightClear(3));
  EXPECT_EQ(moves.size(), 56u);
  for (auto [a, b] : moves)
    EXPECT_TRUE(moves.contains({b, a})) << a << " to " << b;
  EXPECT_EQ(core::kBoard3x3.reach(5), 8);
}

TEST(Boards, FourByFourIsStraightClearWithItsExceptions) {
  std::set<Move> expected = straightClear(4);
  for (Move missing :
       {Move{2, 16}, {9, 2}, {9, 4}, {10, 1}, {10, 3}, {11, 2}, {11, 4}, {12, 1}, {12, 3}}) {
    ASSERT_TRUE(expected.erase(missing)) << missing.first << " to " << missing.second;
  }
  expected.insert({14, 8});  // its line passes over dot 11
  auto moves = movesOf(core::kBoard4x4);
  EXPECT_EQ(moves, expected);
  EXPECT_EQ(moves.size(), 164u);

  // No dot of row 2 reaches row 0, and the table is one-way for exactly these moves.
  for (int from = 9; from <= 12; ++from) {
    for (int to = 1; to <= 4; ++to)
      EXPECT_FALSE(moves.contains({from, to}));
  }
  std::set<Move> oneWay;
  for (auto [a, b] : moves) {
    if (!moves.contains({b, a})) oneWay.insert({a, b});
  }
  EXPECT_EQ(
      oneWay,
      (std::set<Move>{
          {1, 10}, {1, 12}, {2, 9}, {2, 11}, {3, 10}, {3, 12}, {4, 9}, {4, 11}, {14, 8}, {16, 2}}));
  int widest = 0;
  for (int dot = 1; dot <= 16; ++dot)
    widest = std::max(widest, core::kBoard4x4.reach(dot));
  EXPECT_EQ(widest, 12);
}

}  // namespace
