// The headless device: a phone without hardware that writes down what the game asks of it. Nothing
// vibrates, opens or quits here: each call is recorded for a script or a test to read, and the
// screen size and number format are whatever the script sets.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "hosts/headless/recorded_lines.h"
#include "platform/device.h"
#include "platform/format.h"

namespace hosts::headless {

// Implements every Device call by recording it as one line ("vibrate", "mute true",
// "open \"https://...\"", "quit") for a test to read back. Nothing here buzzes, plays sound, opens
// a browser or ends the process: quit() only raises quitRequested(), and the host decides whether
// the run goes on. The screen size and number format are whatever the host set.
class HeadlessDevice final : public platform::Device {
 public:
  void vibrate() override;
  void mute(bool muted) override;
  void openLink(const std::string& url) override;
  void quit() override;
  platform::ScreenSize screenSize() const override { return screen_; }
  platform::NumberFormat numberFormat() const override { return numberFormat_; }

  // Both sides must be positive; anything else throws std::invalid_argument.
  void setScreen(int width, int height);
  void setNumberFormat(platform::NumberFormat format) { numberFormat_ = std::move(format); }

  // The calls recorded since the previous take, oldest first; pendingCalls() holds the same, for
  // a reader that consumes them in place. An untaken backlog is bounded (see RecordedLines).
  std::vector<std::string> takeCalls() { return calls_.take(); }
  RecordedLines& pendingCalls() { return calls_; }
  bool quitRequested() const { return quitRequested_; }

 private:
  RecordedLines calls_;
  platform::ScreenSize screen_;
  platform::NumberFormat numberFormat_;
  bool quitRequested_ = false;
};

}  // namespace hosts::headless
