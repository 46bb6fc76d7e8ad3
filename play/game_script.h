// The game-over flag a screen raises for the advertising, and the question-number label kept
// for checking a level by eye.
#pragma once

#include "core/game_state.h"
#include "platform/component.h"

class GameScript final : public platform::Component, public GameScriptState {
 public:
  GameScript() {
    defineOperation("GameOver", [this] { GameOver(); });
  }
  void onCreate() override;
  void GameOver();
};

class question_Count_debug final : public platform::Component, public question_Count_debugState {
 public:
  void onCreate() override;
  void onFrame() override;
};
