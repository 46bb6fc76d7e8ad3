// The one line the player sees when progress cannot be kept: once a session, for a few seconds,
// once the store's trouble has lasted a moment (a lock let go at once is not worth a word).
#pragma once

#include <string>
#include <string_view>

#include "platform/store.h"

namespace hosts {

class StoreNotice {
 public:
  // How long trouble lasts before the player is told, and how long the line stays up.
  static constexpr double kAfterSeconds = 1.0;
  static constexpr double kForSeconds = 5.0;

  // The line to draw this frame (empty for none), from the store's trouble now.
  std::string_view line(const platform::Store& store);
  // The same at `seconds` of any steady clock.
  std::string_view line(std::string trouble, double seconds);

 private:
  // Seconds on the host's steady clock. Each host gives its own (store_notice_clock.cpp, and the
  // page's in hosts/web), as the C++ clock would bring its clock_gettime into the page.
  static double now();

  std::string shown_;
  double troubleSince_ = -1;
  double shownSince_ = -1;
  bool done_ = false;
};

}  // namespace hosts
