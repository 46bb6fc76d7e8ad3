// The table of 2^(k/128) that the C library's exp, exp2 and pow read, made by the page rather than
// downloaded with it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hosts::web {

// Entries of 2^(k/128) for k in [0, 128).
constexpr std::size_t kExpTableSteps = 128;

// Writes, for each k, 2^(k/128) as the double nearest it, H, and the rest as the double nearest
// (2^(k/128) - H) / H, T: out[2k] holds T's bits and out[2k + 1] H's less k/128 in the exponent's
// place, as the C library keeps them. `out` has room for 2 * kExpTableSteps entries.
void makeExpTable(std::uint64_t* out);

// The page's own table for the C library (web_exp_table.cpp) made: once, as the page starts,
// before anything reads it.
void fillExpTable();

}  // namespace hosts::web
