// `placeOf`: where a name stands in a row of names kept beside a row of what they name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The place of the first of `names` equal to `name`, or the row's size when none is: the place
// of its operation or builder in the row kept beside it.
inline std::size_t placeOf(const std::vector<std::string>& names, std::string_view name) {
  std::size_t place = 0;
  while (place < names.size() && names[place] != name)
    ++place;
  return place;
}

}  // namespace platform
