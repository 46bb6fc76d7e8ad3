// Level buttons by name, and the click hook every choice component shares.
#include "levels/level_buttons.h"

#include <string>
#include <utility>

#include "core/level_names.h"
#include "core/rules.h"
#include "platform/engine.h"
#include "platform/joined.h"

namespace levels {

int levelOfButton(std::string_view objectName) {
  // Names are tried in level order, exactly as the screens were authored, rather than parsed:
  // "Level05_btn" or "Level+5_btn" must not pass for level 5.
  for (int level = 1; level <= core::kLevelsPerChapter; ++level) {
    if (objectName == core::levelButtonName(level)) return level;
  }
  return 0;
}

platform::Button* listenToOwnButton(platform::Component& component, const char* componentName,
                                    platform::Callback<void()> onClick) {
  platform::Button* button = component.button();
  if (!button) {
    platform::log(platform::joined(componentName, " on \"", component.object().name(),
                                   "\" needs a button on its object; it will not react to taps"));
    return nullptr;
  }
  button->addClickListener(std::move(onClick));
  return button;
}

}  // namespace levels
