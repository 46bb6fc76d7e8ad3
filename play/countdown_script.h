// The countdowns of the question screens: one question's time in classic and advanced play, and the
// arcade run's 60 seconds carried from one pattern to the next.
#pragma once

#include <string>

#include "core/game_state.h"
#include "platform/component.h"
#include "platform/widgets.h"

namespace clock_counter {

class CountdownScript final : public platform::Component, public CountdownScriptState {
 public:
  void onCreate() override;
  void onFrame() override;

  // The label that shows the whole seconds left, assigned when the screen is authored.
  platform::Label* uiText = nullptr;
  // The end of time has been handled on this screen.
  bool doOnce = false;

 private:
  void show(const std::string& text);
};

}  // namespace clock_counter

namespace arcadecountdown {

class Arcade_Countdown_Script final : public platform::Component,
                                      public Arcade_Countdown_ScriptState {
 public:
  void onCreate() override;
  void onFrame() override;

  // The label on the component's own object.
  platform::Label* uiText = nullptr;
  // Seconds of the run left, counted down on this screen.
  float timer = 0;
  bool doOnce = false;

 private:
  void show(const std::string& text);
};

}  // namespace arcadecountdown
