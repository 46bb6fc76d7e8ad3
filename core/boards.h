// The two boards and their move tables: which dot a pattern may go to next from each dot.
#pragma once

#include <cstdint>
#include <span>

namespace core {

// Dots are numbered row by row from 1. Row d - 1 of the table lists, in ascending order, the
// dots reachable from dot d in its first reach-count cells; the other cells hold 0. A dot's
// number and a count of dots each fit a byte.
struct Board {
  int side;         // 3 or 4 dots a row
  int cellsPerRow;  // 8 or 14
  std::span<const std::uint8_t> reachCount;
  std::span<const std::uint8_t> table;  // dots × cellsPerRow

  int dots() const { return side * side; }
  int reach(int dot) const { return reachCount[dot - 1]; }
  int reachable(int dot, int k) const { return table[(dot - 1) * cellsPerRow + k]; }
};

extern const Board kBoard3x3;
extern const Board kBoard4x4;

}  // namespace core
