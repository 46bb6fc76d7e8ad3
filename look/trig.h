// The look's sine and cosine: floats worked out through the double functions, which the page
// carries already for the music, so its wasm holds one sine and one cosine rather than two of each.
#pragma once

#include <cmath>

namespace look {

inline float sine(float radians) {
  return static_cast<float>(std::sin(static_cast<double>(radians)));
}

inline float cosine(float radians) {
  return static_cast<float>(std::cos(static_cast<double>(radians)));
}

}  // namespace look
