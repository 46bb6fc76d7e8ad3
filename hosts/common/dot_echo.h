// Each dot the game takes, said back at once by its name: for a player who enters the pattern by
// ear, one dot at a time. Only the latest dot of a frame is said, so nothing queues up behind a
// quick stroke. Read from the dots' marks on the screen on show; nothing here knows a browser.
#pragma once

#include <array>
#include <string>

#include "platform/engine.h"
#include "platform/screen_description.h"

namespace hosts {

class DotEcho {
 public:
  // After the engine's frame: the name of the dot taken last since the previous call, "" when none
  // was.
  std::string step(const platform::Engine& engine);

 private:
  // Each dot's mark as last seen.
  struct Seen {
    const platform::Widget* dot = nullptr;
    platform::Feedback::Mark mark = platform::Feedback::Mark::None;
    double at = 0;
    int step = -1;
  };
  // Room for the largest board's dots: a fixed row costs the page less than a vector's growth
  // code for this one type.
  std::array<Seen, platform::kMostBoardDots> seen_{};
};

}  // namespace hosts
