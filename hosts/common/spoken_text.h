// The words a screen reader's player hears for what a screen shows: a pattern as separate dots, a
// countdown as the time left, a result with its new best. Shared by the announcements and the
// screen's controls; nothing here knows a browser.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine.h"

namespace hosts {

// A pattern's text as separate items ("5 2 9 " or "529" is "5, 2, 9"): on a board of nine dots
// every letter or digit is a dot, on a larger one the numbers stand between blanks.
std::string patternItems(std::string_view text, int boardSide);
// The whole seconds a timer's text shows, rounded up ("59.98" is 60, "0.00" is 0).
int wholeSecondsShown(std::string_view text);
// "time left, 5 seconds".
std::string timeLeft(int seconds);

// The named object's widget while it is on show; null when there is none, or it is hidden.
const platform::Widget* shownWidget(const platform::Engine& engine, std::string_view object);

// What the object shows, in the words a player hears: its widget's text or picture, the pattern
// as items, the countdown as the time left, and "new best" after a result that is one. Empty when
// the object is not on show or says nothing.
std::string spokenText(const platform::Engine& engine, std::string_view object);

}  // namespace hosts
