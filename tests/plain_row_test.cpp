// The row of plain values: its values through growth, taking one off, copies, moves and swaps.
#include "platform/plain_row.h"

#include <gtest/gtest.h>

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/types.h"

namespace {

using platform::PlainRow;
using platform::Vec2;

std::vector<int> valuesOf(const PlainRow<int>& row) {
  return {row.begin(), row.end()};
}

TEST(PlainRowTest, KeepsEveryValueInOrderAsItGrows) {
  PlainRow<int> row;
  EXPECT_TRUE(row.empty());
  std::vector<int> expected;
  // Past several growths, each of which copies the bytes over to a new block.
  for (int i = 0; i < 1000; ++i) {
    row.push_back(i * 7);
    expected.push_back(i * 7);
  }
  EXPECT_EQ(valuesOf(row), expected);
  EXPECT_EQ(row.front(), 0);
  EXPECT_EQ(row.back(), 999 * 7);
  row.clear();
  EXPECT_TRUE(row.empty());
  row.push_back(5);
  EXPECT_EQ(valuesOf(row), std::vector<int>{5});
  // One of its own values appended to a full row: the old block is gone by the time it lands.
  PlainRow<int> full{5};
  full.push_back(full.front());
  full.push_back(full.back());
  EXPECT_EQ(valuesOf(full), (std::vector<int>{5, 5, 5}));
}

TEST(PlainRowTest, TakesOffAValueAndTheRestMoveUp) {
  PlainRow<int> row{1, 2, 3, 4};
  row.erase(3);  // the last
  EXPECT_EQ(valuesOf(row), (std::vector<int>{1, 2, 3}));
  row.erase(1);  // one in the middle
  EXPECT_EQ(valuesOf(row), (std::vector<int>{1, 3}));
  row.push_back(5);
  row.erase(0);  // the first, as a queue takes them
  EXPECT_EQ(valuesOf(row), (std::vector<int>{3, 5}));
  row.erase(0);
  row.erase(0);
  EXPECT_TRUE(row.empty());
}

TEST(PlainRowTest, ACopyIsItsOwnAndAMoveLeavesTheSourceEmpty) {
  PlainRow<int> row{1, 2};
  PlainRow<int> copy = row;
  copy.push_back(3);
  copy[0] = 9;
  EXPECT_EQ(valuesOf(row), (std::vector<int>{1, 2}));
  EXPECT_EQ(valuesOf(copy), (std::vector<int>{9, 2, 3}));

  PlainRow<int> moved = std::move(copy);
  EXPECT_EQ(valuesOf(moved), (std::vector<int>{9, 2, 3}));
  EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved row is empty
  copy.push_back(1);
  EXPECT_EQ(valuesOf(copy), std::vector<int>{1});

  moved = row;
  row = {};
  EXPECT_EQ(valuesOf(moved), (std::vector<int>{1, 2}));
  EXPECT_TRUE(row.empty());

  row.push_back(7);
  row.swap(moved);
  EXPECT_EQ(valuesOf(row), (std::vector<int>{1, 2}));
  EXPECT_EQ(valuesOf(moved), std::vector<int>{7});
}

TEST(PlainRowTest, IsSeenAsASpanOfItsValues) {
  PlainRow<Vec2> points{{1, 2}, {3, 4}};
  std::span<const Vec2> seen = points;
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].x, 3);
  EXPECT_EQ(seen.data(), points.data());
  PlainRow<std::string_view> words{"a", "bc"};
  EXPECT_EQ(words[1], "bc");
}

}  // namespace
