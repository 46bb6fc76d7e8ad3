// What every navigation component does: a few resets, maybe a log line, then one fade request,
// run when its own button is clicked or when the back key goes down.
#pragma once

#include "platform/callback.h"
#include "platform/component.h"
#include "platform/types.h"
#include "platform/widgets.h"

namespace screens {

// A text given by a transition: fixed, or decided from the chapter in use at the moment the
// transition runs (the chapter question screen, the chapter's level choice screen).
struct TransitionText {
  const char* fixed = nullptr;
  const char* (*inUse)() = nullptr;

  // Null when the transition has no such text.
  const char* get() const { return inUse ? inUse() : fixed; }
};

// One screen change, as the navigation components make it.
struct Transition {
  const char* component;  // the class, named in the line about a screen built without its button
  void (*resets)();       // the fields the next screen expects fresh, in order; null for none
  TransitionText logLine;
  TransitionText scene;
  platform::Color colour;
  float speed;
  // The chapter marker a way out of a chapter's screens clears, only once the fader has taken
  // its request (core::leaveChapter); null for the others.
  void (*leavesChapter)() = nullptr;
};

// Resets, then the log line, then the fade request. A request made during a fade is dropped by
// the fader while the resets stand, which is why clicks during a fade are harmless; the chapter
// marker is the one thing kept then.
void run(const Transition& transition);

// The screens every chapter in use decides.
const char* chapterQuestionScreen();
const char* chapterLevelChoiceScreen();
inline constexpr TransitionText kNoText{};
inline constexpr TransitionText kChapterQuestionScreen{.inUse = chapterQuestionScreen};
inline constexpr TransitionText kChapterLevelChoiceScreen{.inUse = chapterLevelChoiceScreen};

// A navigation component: serves its row of the navigation table.
class Navigation : public platform::Component {
 protected:
  explicit Navigation(const Transition& transition) : transition_(transition) {}

  // The button on this component's own object, with `handler` listening to its clicks; null
  // (with a log line) when the screen put no button there.
  platform::Button* listen(platform::Callback<void()> handler);
  void go() const { run(transition_); }

 private:
  const Transition& transition_;
};

// A navigation component led by the back key: it acts in the frame in which the key goes down,
// not while it is held, so one press leaves one screen.
class BackKeyNavigation : public Navigation {
 public:
  void onFrame() override;

 protected:
  using Navigation::Navigation;
};

}  // namespace screens
