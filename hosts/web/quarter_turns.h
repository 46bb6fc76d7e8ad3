// An angle brought down by whole quarter turns, as the C library's sine and cosine do it.
#pragma once

namespace hosts::web {

// The largest angle quarterTurns takes: about 2^20 quarter turns (its high word is below
// 0x413921fb), past which the C library needs its table of 2/π's digits.
constexpr double kMostQuarterTurns = 0x1.921fbp20;

// x less n quarter turns, as y[0] + y[1] within a quarter turn of 0, and n: bit for bit what the
// C library's own reduction (musl's __rem_pio2) gives for every x below about 2^20 quarter turns
// in size, and for infinities and NaN (n 0, y NaN). Larger angles are not reduced.
int quarterTurns(double x, double* y);

}  // namespace hosts::web
