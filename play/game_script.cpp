// A screen with a GameScript marks the game as over from the moment it is created.
#include "play/game_script.h"

#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/format.h"
#include "platform/object.h"

void GameScript::onCreate() {
  isGameOver = false;
  GameOver();
}

void GameScript::GameOver() {
  isGameOver = true;
  platform::log("GAME OVER");
}

void question_Count_debug::onCreate() {
  debugQuestionCount = platform::widgetAs<platform::Label>(object().sharedWidget());
  if (debugQuestionCount->expired()) {
    platform::log("question_Count_debug needs a text label on its object");
  }
}

void question_Count_debug::onFrame() {
  if (auto label = debugQuestionCount->lock()) {
    label->setText(platform::wholeDigits(display_Result::Result_displayState::questionCount));
  }
}
