// The game's own screens on the headless host, played from the keyboard alone through the host
// frame a host runs: Tab to a control and Enter, typed dot numbers.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "hosts/common/host_frame.h"
#include "hosts/common/keyboard_play.h"
#include "platform/game_field.h"
#include "platform/object.h"
#include "screens/game_scenes.h"
#include "tests/host_services.h"

class KeyboardGameTest : public ::testing::Test, protected HostServices {
 protected:
  using Key = hosts::KeyboardPlay::Key;

  KeyboardGameTest() {
    platform::game_state::resetAll();
    screens::registerGameScenes(engine.scenes());
    EXPECT_TRUE(engine.load("Home"));
    settle();
  }

  // Frames as a host runs them; each followed by what the test watches.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      frame.run(1.0f / 60.0f);
      afterFrame();
    }
  }
  virtual void afterFrame() {}
  void settle() {
    frames(2);
    for (int i = 0; i < 600 && !engine.fader().idle(); ++i)
      frames(1);
  }
  // Tab until the named control has the focus, then Enter.
  void press(const std::string& name) {
    for (int i = 0; i < 40; ++i) {
      frames(1);
      if (const auto* focused = frame.keyboard().focused(); focused && focused->name == name) break;
      frame.keyboard().key({Key::Kind::Tab});
    }
    ASSERT_TRUE(frame.keyboard().focused()) << name;
    ASSERT_EQ(frame.keyboard().focused()->name, name);
    EXPECT_TRUE(frame.keyboard().key({Key::Kind::Enter}));
    frames(3);
    settle();
  }
  void type(const std::string& keys) {
    for (char c : keys) {
      if (c == ' ') {
        frame.keyboard().key({Key::Kind::Space});
      } else if (c == '\n') {
        frame.keyboard().key({Key::Kind::Enter});
      } else {
        frame.keyboard().key({Key::Kind::Character, false, c});
      }
    }
  }
  std::string text(const std::string& name) {
    auto* object = engine.find(name);
    return object && object->label() ? object->label()->text() : "";
  }
  std::string field(const char* name) { return platform::game_state::find(name)->describe(); }

  hosts::HostFrame frame{engine, ads, input, [] {}};
};
