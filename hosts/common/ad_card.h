// A full-screen interstitial as a host's ad service presents it: what the card says.
#pragma once

#include <string>

namespace platform {

struct AdCard {
  std::string title;
  std::string body;
  std::string closeText = "Close";
};

}  // namespace platform
