// The buttons of the level and difficulty choice screens: which level a button stands for, and
// hooking a choice component to the button on its own object.
#pragma once

#include "core/chapter.h"
#include "platform/callback.h"

#include <string_view>

#include "platform/component.h"
#include "platform/widgets.h"

namespace levels {

// The level of a level button, read from its object's name "Level1_btn" ... "Level20_btn"; 0 for
// any other name, so a stray button chooses nothing.
int levelOfButton(std::string_view objectName);

// The button on the component's own object, with `onClick` listening to it; null, with a log line
// naming `componentName`, when the object carries no button, since the screen then cannot work.
platform::Button* listenToOwnButton(platform::Component& component, const char* componentName,
                                    platform::Callback<void()> onClick);

}  // namespace levels
