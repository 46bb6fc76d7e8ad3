// The one builder of the game's screens: it reads a screen's table of parts.
#include "screens/kit_screen.h"

#include <string>
#include <vector>

#include "core/level_names.h"
#include "core/rules.h"
#include "platform/format.h"

namespace screens::kit {

namespace {

// The small captions over the arcade's numbers are paler than the numbers.
constexpr platform::Color kCaptionColour{0.78f, 0.83f, 0.96f, 1};

// The objects a screen's description names by a part's mark.
struct MarkedObject {
  PartMark mark;
  std::string platform::ScreenDescription::*object;
};
constexpr MarkedObject kMarkedObjects[] = {
    {kPrimary, &platform::ScreenDescription::primary},
    {kPattern, &platform::ScreenDescription::pattern},
    {kCountdown, &platform::ScreenDescription::countdown},
    {kOutcome, &platform::ScreenDescription::outcome},
};

platform::Widget* makeWidget(platform::Object& object, const Part& part, const Screen& screen) {
  const char* text = part.text ? part.text : screen.title;
  switch (part.kind) {
    case PartKind::Label: {
      auto& label = object.makeLabel(part.rect, text);
      label.size = part.size;
      label.align = part.align;
      if (part.marks & kCaption) label.colour = kCaptionColour;
      return &label;
    }
    case PartKind::Button: {
      auto& button = object.makeButton(part.rect, text);
      if (part.lockHint) button.lockHint = part.lockHint;
      button.feedback.primary = (part.marks & kPrimary) != 0;
      return &button;
    }
    case PartKind::Image:
      return &object.makeImage(part.rect, {text, part.art, part.spoken});
    case PartKind::Switch: {
      auto& toggle = object.makeSwitch(part.rect);
      toggle.text = text;
      return &toggle;
    }
    default:
      return nullptr;
  }
}

// The object is read as `first`'s text after `firstBefore`, then `second`'s after
// `secondBefore`; with no `first`, not read at all.
void readAs(platform::ScreenDescription& description, const ReadAs& read) {
  description.names.push_back({read.object, {}});
  if (!read.first) return;
  std::vector<platform::SpokenPart>& parts = description.names.back().parts;
  parts.push_back({read.first, read.firstBefore});
  parts.push_back({read.second, read.secondBefore});
}

// One part of what the screen says as it arrives.
void say(platform::ScreenDescription& description, const Said& said) {
  description.arrival.push_back({said.object, said.before, said.after, said.again});
}

// The buttons and badges, with the level table and the way into the question screen on each
// button; the badge slots go to the medal keeper, made first.
void addLevelButtons(platform::Scene& scene, const char* keeper, const LevelButtons& levels) {
  progress::LevelBadges& badges = levels.badges(scene.add(keeper));
  platform::ScreenDescription& description = scene.description();
  for (int level = 1; level <= core::kLevelsPerChapter; ++level) {
    const char* name = core::levelButtonName(level);
    auto& button = scene.add(name);
    button.makeButton(levelButtonRect(level), platform::wholeDigits(level)).lockHint =
        "Locked: win a medal in every level before it.";
    levels.setter(scene, button);
    levels.toQuestion(scene, button);
    // "Level 3, silver": the button is read with its badge.
    readAs(description, {name, name, "Level ", core::levelBadgeName(level), ", "});
  }
  // Badges after the buttons: drawn on top of them, and pictures never catch the finger.
  for (int level = 1; level <= core::kLevelsPerChapter; ++level) {
    badges.lvlC[level - 1] = &scene.add(core::levelBadgeName(level))
                                  .makeImage(levelMedalRect(level), {"noMedal", "none"});
  }
}

}  // namespace

void build(platform::Scene& scene, const Screen& screen) {
  addCameraAndMusic(scene);
  platform::ScreenDescription& description = scene.description();
  for (const Part& part : screen.parts) {
    AddComponent add = part.add;
    if (part.slot >= 0) {
      add = screen.slots[part.slot];
      if (!add) continue;
    }
    switch (part.kind) {
      case PartKind::Board:
        addBoard(scene, *screen.board, screen.letters, screen.dots);
        continue;
      case PartKind::Trail:
        addTrail(scene, *screen.board);
        continue;
      case PartKind::LevelButtons:
        addLevelButtons(scene, part.name, *screen.levels);
        continue;
      default:
        break;
    }
    auto& object = scene.add(part.name);
    if (platform::Widget* widget = makeWidget(object, part, screen)) {
      if (part.marks & kHeading) widget->role = platform::Role::Heading;
    }
    if (part.marks & kArrives) say(description, {part.name});
    for (const MarkedObject& marked : kMarkedObjects) {
      if (part.marks & marked.mark) description.*marked.object = part.name;
    }
    if (add) add(scene, object);
  }
  for (const Said& said : screen.arrival)
    say(description, said);
  for (const ReadAs& read : screen.names)
    readAs(description, read);
  description.rightAnswers = screen.rightAnswers;
  description.countdownLastSeconds = screen.countdownLastSeconds;
}

}  // namespace screens::kit
