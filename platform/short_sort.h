// A stable sort for the engine's and the hosts' short lists: the widgets one stroke crosses, a
// screen's controls, the dots of one answer.
#pragma once

#include <iterator>
#include <utility>

namespace platform {

// Insertion sort: equal elements keep their order. These lists hold a few dozen entries at most,
// where it is as quick as std::stable_sort, whose merge and buffer would cost the page's wasm
// some 3 KB for every kind of list sorted.
template <class It, class Less>
void shortSort(It first, It last, Less less) {
  for (It i = first; i != last; ++i) {
    for (It j = i; j != first && less(*j, *std::prev(j)); --j)
      std::iter_swap(j, std::prev(j));
  }
}

}  // namespace platform
