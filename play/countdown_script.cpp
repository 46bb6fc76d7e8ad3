// Counting down a question's time, or the arcade run's, and showing what is left.
#include "play/countdown_script.h"

#include <algorithm>
#include <string>

#include "core/rules.h"
#include "core/scene_names.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "play/play_modes.h"

namespace {

// For the painter's urgency ring: the label's text stays the countdown's own.
void showTimeLeft(platform::Label& label, float left, float total) {
  label.feedback.timeLeft = std::max(left, 0.0f);
  label.feedback.total = total;
}

}  // namespace

namespace clock_counter {

void CountdownScript::onCreate() {
  canCount = true;
  doOnce = false;
  timer = mainTimer;
  if (uiText) showTimeLeft(*uiText, timer, mainTimer);
  if (!uiText) {
    platform::log("CountdownScript has no uiText label assigned; the time left cannot be shown");
  }
}

void CountdownScript::onFrame() {
  if (timer > 0 && canCount) {
    timer -= platform::deltaTime();
    // Whole seconds, halves to even: the label turns at the half seconds and the last half
    // second reads 0.
    show(platform::formatWhole(timer));
  } else if (timer <= 0 && !doOnce) {
    canCount = false;
    doOnce = true;
    show("0");
    timer = 0;
  }
  // Stopped early by a wrong dot: the label keeps what it showed.
}

void CountdownScript::show(const std::string& text) {
  if (!uiText) return;
  uiText->setText(text);
  showTimeLeft(*uiText, timer, mainTimer);
}

}  // namespace clock_counter

namespace arcadecountdown {

void Arcade_Countdown_Script::onCreate() {
  canCount = true;
  doOnce = false;
  mainTimer = curenttime;
  timer = mainTimer;
  uiText = label();
  if (uiText) showTimeLeft(*uiText, timer, core::kArcadeRunSeconds);
  if (!uiText) {
    platform::log("Arcade_Countdown_Script needs a text label on its object to show the time left");
  }
}

void Arcade_Countdown_Script::onFrame() {
  const bool backHeld = platform::input().backHeld();
  if (backHeld) {
    // Every frame the key stays down: the run is given up and starts afresh next time. Once its
    // fade is taken the pattern's dots close, so one finished while the screen fades out scores
    // nothing for the next run.
    using Answer = arcadedetecttouch::Arcade_Touch_DetectState;
    arcadestatistics::Arcaade_Statistics_SetterState::correctAnswerCount = 0;
    Answer::judjement = true;
    Answer::done = false;
    if (platform::fade(core::scene::kArcadeDifficulty, platform::kBlack, core::kHeldBackFadeSpeed))
      Answer::closed = true;
    curenttime = core::kArcadeRunSeconds;
    timer = core::kArcadeRunSeconds;
  }
  // After the back key the count goes straight on, without the test for time already up.
  if ((backHeld || timer > 0) && canCount) {
    // The time before this frame is what the next arcade screen starts from.
    curenttime = timer;
    timer -= platform::deltaTime();
    show(platform::formatFixed(timer, platform::engine().numberFormat()));
    return;
  }
  if (timer > 0 || doOnce) return;
  canCount = false;
  doOnce = true;
  show("0.00");
  timer = 0;
}

void Arcade_Countdown_Script::show(const std::string& text) {
  if (!uiText) return;
  uiText->setText(text);
  showTimeLeft(*uiText, timer, core::kArcadeRunSeconds);
}

}  // namespace arcadecountdown
