// The two boards and their move tables: which dot a pattern may go to next from each dot.
#pragma once

#include <span>

namespace core {

// Dots are numbered row by row from 1. Row d - 1 of the table lists, in ascending order, the
// dots reachable from dot d in its first reach-count cells; the other cells hold 0.
struct Board {
  int side;         // 3 or 4 dots a row
  int cellsPerRow;  // 8 or 14
  std::span<const int> reachCount;
  std::span<const int> table;  // dots × cellsPerRow

  int dots() const { return side * side; }
  int reach(int dot) const { return reachCount[dot - 1]; }
  int reachable(int dot, int k) const { return table[(dot - 1) * cellsPerRow + k]; }
};

extern const Board kBoard3x3;
extern const Board kBoard4x4;

}  // namespace core
