// The move tables as the game ships them; boards_test holds them against the rule they follow.
#include "core/boards.h"

namespace core {
namespace {

// 3×3: exactly the moves whose straight line passes over no other dot (56 moves).
constexpr std::uint8_t kReach3x3[9] = {5, 7, 5, 7, 8, 7, 5, 7, 5};
constexpr std::uint8_t kTable3x3[9 * 8] = {
    2, 4, 5, 6, 8, 0, 0, 0,  // 1
    1, 3, 4, 5, 6, 7, 9, 0,  // 2
    2, 4, 5, 6, 8, 0, 0, 0,  // 3
    1, 2, 3, 5, 7, 8, 9, 0,  // 4
    1, 2, 3, 4, 6, 7, 8, 9,  // 5
    1, 2, 3, 5, 7, 8, 9, 0,  // 6
    2, 4, 5, 6, 8, 0, 0, 0,  // 7
    1, 3, 4, 5, 6, 7, 9, 0,  // 8
    2, 4, 5, 6, 8, 0, 0, 0,  // 9
};

// 4×4: the straight-clear moves, less a few and plus 14 to 8 (164 moves; not symmetric).
constexpr std::uint8_t kReach4x4[16] = {9, 10, 11, 9, 11, 12, 12, 11, 9, 10, 10, 9, 9, 12, 11, 9};
constexpr std::uint8_t kTable4x4[16 * 14] = {
    2, 5, 6, 7, 8,  10, 12, 14, 15, 0,  0,  0,  0, 0,  // 1
    1, 3, 5, 6, 7,  8,  9,  11, 13, 15, 0,  0,  0, 0,  // 2
    2, 4, 5, 6, 7,  8,  10, 12, 13, 14, 16, 0,  0, 0,  // 3
    3, 5, 6, 7, 8,  9,  11, 14, 15, 0,  0,  0,  0, 0,  // 4
    1, 2, 3, 4, 6,  9,  10, 11, 12, 14, 16, 0,  0, 0,  // 5
    1, 2, 3, 4, 5,  7,  9,  10, 11, 12, 13, 15, 0, 0,  // 6
    1, 2, 3, 4, 6,  8,  9,  10, 11, 12, 14, 16, 0, 0,  // 7
    1, 2, 3, 4, 7,  9,  10, 11, 12, 13, 15, 0,  0, 0,  // 8
    5, 6, 7, 8, 10, 13, 14, 15, 16, 0,  0,  0,  0, 0,  // 9
    5, 6, 7, 8, 9,  11, 13, 14, 15, 16, 0,  0,  0, 0,  // 10
    5, 6, 7, 8, 10, 12, 13, 14, 15, 16, 0,  0,  0, 0,  // 11
    5, 6, 7, 8, 11, 13, 14, 15, 16, 0,  0,  0,  0, 0,  // 12
    2, 3, 6, 8, 9,  10, 11, 12, 14, 0,  0,  0,  0, 0,  // 13
    1, 3, 4, 5, 7,  8,  9,  10, 11, 12, 13, 15, 0, 0,  // 14
    1, 2, 4, 6, 8,  9,  10, 11, 12, 14, 16, 0,  0, 0,  // 15
    2, 3, 5, 7, 9,  10, 11, 12, 15, 0,  0,  0,  0, 0,  // 16
};

}  // namespace

const Board kBoard3x3{3, 8, kReach3x3, kTable3x3};
const Board kBoard4x4{4, 14, kReach4x4, kTable4x4};

}  // namespace core
