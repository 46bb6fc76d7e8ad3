// The pattern generator: legal patterns of every length on both boards, abandoned attempts,
// text forms, and patterns that keep their identity.
#include <gtest/gtest.h>

#include <set>

#include "core/arcade_program.h"
#include "core/boards.h"
#include "core/pattern_generator.h"
#include "core/program.h"
#include "core/programx.h"
#include "platform/random.h"
#include "tests/engine_fixture.h"

using arcadePatternNumberGenerator::Arcade_Program;
using PatternGameNumberGenerator::Program;
using PatternNumberGenerator4x::Programx;
using testing_support::EngineTest;

namespace {

bool isMove(const core::Board& board, int from, int to) {
  for (int k = 0; k < board.reach(from); ++k) {
    if (board.reachable(from, k) == to) return true;
  }
  return false;
}

void expectLegal(const core::Board& board, const std::vector<int>& pattern, int size) {
  ASSERT_EQ(pattern.size(), static_cast<std::size_t>(size));
  EXPECT_EQ(std::set<int>(pattern.begin(), pattern.end()).size(), pattern.size());
  for (int dot : pattern) {
    EXPECT_GE(dot, 1);
    EXPECT_LE(dot, board.dots());
  }
  for (std::size_t i = 1; i < pattern.size(); ++i) {
    EXPECT_TRUE(isMove(board, pattern[i - 1], pattern[i]))
        << pattern[i - 1] << " to " << pattern[i];
  }
}

class GeneratorTest : public EngineTest {};

// The generator's rule step by step, as written for the game: a new array per attempt, a search of
// the dots placed before the current one for each draw. The pattern and the number of attempts.
std::pair<std::vector<int>, int> stepByStep(const core::Board& board, int size) {
  for (int attempts = 1;; ++attempts) {
    auto pattern = platform::makeShared<std::vector<int>>(size, 0);
    (*pattern)[0] = platform::randomBelow(board.dots()) + 1;
    int len = 0;
    int loopCount = 0;
    while (len < size - 1 && loopCount < 50) {
      int current = (*pattern)[len];
      int candidate = board.reachable(current, platform::randomBelow(board.reach(current)));
      ++loopCount;
      if (!core::present(pattern, len, candidate)) {
        (*pattern)[++len] = candidate;
        loopCount = 0;
      }
    }
    if (len == size - 1) return {*pattern, attempts};
  }
}

TEST_F(GeneratorTest, EveryLengthGivesLegalPatternsOnBothBoards) {
  platform::seedRandom(7);
  for (int size = 3; size <= 9; ++size) {
    for (int run = 0; run < 40; ++run) {
      SCOPED_TRACE(size);
      Program::SIZE = size;
      Program::Compute();
      expectLegal(core::kBoard3x3, *Program::finalArray, size);
      EXPECT_EQ(Program::final_num->back(), ' ');

      Programx::SIZE = size;
      Programx::Compute();
      expectLegal(core::kBoard4x4, *Programx::finalArray, size);
      for (std::size_t i = 1; i < Programx::finalArray->size(); ++i) {
        int from = (*Programx::finalArray)[i - 1], to = (*Programx::finalArray)[i];
        EXPECT_FALSE(from >= 9 && from <= 12 && to <= 4);
      }

      Arcade_Program::SIZE = size;
      Arcade_Program::Compute();
      expectLegal(core::kBoard3x3, *Arcade_Program::finalArray, size);
      EXPECT_EQ(Arcade_Program::final_num->find(' '), std::string::npos);
    }
  }
}

TEST_F(GeneratorTest, NineDotsVisitTheWholeBoardAndDeadEndsStartAgain) {
  // Three log lines per attempt with consecutive numbers; a nine-dot pattern often meets a dead
  // end (2 1 4 5 6 3 8 7 can only go on to 9, which 7 does not reach), so some calls need more.
  bool sawAbandoned = false;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    platform::seedRandom(seed);
    takeLog();
    int before = Program::computeDebugNumber;
    Program::SIZE = 9;
    Program::Compute();
    std::vector<int> sorted = *Program::finalArray;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    auto lines = takeLog();
    int attempts = Program::computeDebugNumber - before;
    ASSERT_EQ(lines.size(), 3 * static_cast<std::size_t>(attempts));
    std::size_t line = 0;  // each attempt logs three lines: its number between two rules
    for (int i = 0; i < attempts; ++i, line += 3) {
      EXPECT_EQ(lines[line], "****");
      EXPECT_EQ(lines[line + 1], std::to_string(before + i));
      EXPECT_EQ(lines[line + 2], "****");
    }
    sawAbandoned |= attempts > 1;
    EXPECT_LE(Program::loopCount, 50);
  }
  EXPECT_TRUE(sawAbandoned);
}

TEST_F(GeneratorTest, ASeedDrawsWhatTheStepByStepRuleDraws) {
  // The same patterns after as many attempts, and the random source left where the rule leaves
  // it, so whatever draws next (an arcade length) draws the same too.
  struct Case {
    const core::Board& board;
    int longest;
  } boards[] = {{core::kBoard3x3, 9}, {core::kBoard4x4, 16}};
  for (const Case& c : boards) {
    for (int size = 2; size <= c.longest; ++size) {
      for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(std::to_string(size) + " dots, seed " + std::to_string(seed));
        platform::seedRandom(seed);
        auto [expected, attempts] = stepByStep(c.board, size);
        std::uint32_t next = platform::randomSource()();

        platform::seedRandom(seed);
        int before = Program::computeDebugNumber;
        if (c.board.side == 3) {
          Program::SIZE = size;
          Program::Compute();
          EXPECT_EQ(*Program::finalArray, expected);
          EXPECT_EQ(Program::computeDebugNumber - before, attempts);
        } else {
          Programx::SIZE = size;
          Programx::Compute();
          EXPECT_EQ(*Programx::finalArray, expected);
        }
        EXPECT_EQ(platform::randomSource()(), next);
      }
    }
  }
}

TEST_F(GeneratorTest, FirstAttemptOfAProcessLogsZero) {
  Program::SIZE = 3;
  Program::Compute();
  auto lines = takeLog();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "0");
}

TEST_F(GeneratorTest, NewPatternIsANewArrayAndTheTwinsKeepTheirOwn) {
  Program::SIZE = 4;
  Program::Compute();
  platform::IntArray held = Program::finalArray;
  std::vector<int> seen = *held;
  Arcade_Program::SIZE = 6;
  Arcade_Program::Compute();
  EXPECT_EQ(Program::finalArray.get(), held);
  EXPECT_EQ(Program::final_num->size(), 8u);

  Program::Compute();
  EXPECT_NE(Program::finalArray.get(), held);
  EXPECT_EQ(*held, seen);
  EXPECT_EQ(Arcade_Program::finalArray->size(), 6u);
}

TEST(PatternText, FormsOfEachGenerator) {
  EXPECT_EQ(core::textForm({3, 5, 7}, core::TextForm::BlankAfterEach), "3 5 7 ");
  EXPECT_EQ(core::textForm({12, 7, 3}, core::TextForm::BlankAfterEach), "12 7 3 ");
  EXPECT_EQ(core::textForm({3, 5, 7}, core::TextForm::Joined), "357");
}

TEST(PatternPresent, LooksOnlyAtTheFirstLenPositions) {
  auto arr = platform::makeShared<std::vector<int>>(std::vector<int>{3, 5, 7});
  struct Case {
    int len, num;
    bool found;
  } cases[] = {{3, 7, true},  {2, 7, false},  {1, 3, true},
               {0, 3, false}, {-1, 3, false}, {3, 4, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(core::present(arr, c.len, c.num), c.found) << c.len << " " << c.num;
  }
}

TEST_F(GeneratorTest, LengthTheBoardCannotHoldIsClampedWithALogLine) {
  // Without the clamp, every attempt would fail for ever (or write before the array).
  struct Case {
    int size;
    std::size_t made;
    const char* line;
  } cases[] = {{10, 9, "A pattern of 10 dots cannot be drawn on a board of 9; making one of 9"},
               {0, 1, "A pattern of 0 dots cannot be drawn on a board of 9; making one of 1"}};
  for (const Case& c : cases) {
    takeLog();
    Arcade_Program::SIZE = c.size;
    Arcade_Program::Compute();
    EXPECT_EQ(Arcade_Program::finalArray->size(), c.made);
    auto lines = takeLog();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), c.line);
  }
}

}  // namespace
