// The chapter markers: each level choice screen of a chapter with screens of its own says so
// when it comes up, and the chapter-dependent code of the other screens reads it back.
#pragma once

#include "core/game_state.h"
#include "platform/component.h"

namespace chapterNumber2 {

// On "chapterScreen2", first of its screen: the level choice screen reads the marker at start.
class chapterNumberHolder2 final : public platform::Component, public chapterNumberHolder2State {
 public:
  void onCreate() override;
};

}  // namespace chapterNumber2

namespace chapterNumber3 {

// On "chapterScreen3", first of its screen.
class chapterNumberHolder3 final : public platform::Component, public chapterNumberHolder3State {
 public:
  void onCreate() override;
};

}  // namespace chapterNumber3

namespace chapterNumber4 {

// On "chapterScreen4", first of its screen.
class chapterNumberHolder4 final : public platform::Component, public chapterNumberHolder4State {
 public:
  void onCreate() override;
};

}  // namespace chapterNumber4

namespace chapterNUmber4x2 {

// On "chapterScreen4x2", first of its screen: the second advanced sub-chapter is in use.
class chapterNumberHolder4x2 final : public platform::Component,
                                     public chapterNumberHolder4x2State {
 public:
  void onCreate() override;
};

}  // namespace chapterNUmber4x2
