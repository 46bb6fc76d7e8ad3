// The level labels follow the selected level every frame, so the next level shows at once.
#include "screens/level_labels.h"

#include <string>

#include "core/game_state.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/joined.h"
#include "platform/object.h"

namespace {

platform::Label* ownLabel(platform::Component& component, const char* componentName) {
  platform::Label* label = component.label();
  if (!label) {
    platform::log(
        platform::joined(componentName, " on \"", component.object().name(),
                         "\" needs a text label on its object; no level number is shown"));
  }
  return label;
}

void show(platform::Label* label, int level) {
  if (label) label->setText(platform::wholeDigits(level));
}

}  // namespace

void display_level_number::onCreate() {
  lvlnumber = ownLabel(*this, "display_level_number");
}

void display_level_number::onFrame() {
  show(lvlnumber, level_Progress::LevelProgressState::selectedLevel);
}

void Display_level_numberX::onCreate() {
  lvlnumber = ownLabel(*this, "Display_level_numberX");
}

void Display_level_numberX::onFrame() {
  show(lvlnumber, levelProgressX::levelProgressXState::selectedLevel);
}
