// The shared pieces of the game's screens.
#include "screens/scene_kit.h"

#include <utility>

#include "core/dot_names.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/format.h"
#include "platform/trail_renderer.h"
#include "play/particle_movement.h"
#include "screens/camera_fit.h"
#include "screens/sound.h"

namespace screens::kit {

void addCameraAndMusic(platform::Scene& scene) {
  auto& camera = scene.add("MainCamera");
  // The camera stands in front of the design surface and looks straight at it.
  camera.position = {platform::kDesignCentreX, platform::kDesignCentreY, -10};
  camera.add<platform::Camera>();
  camera.add<::camera>();

  auto& music = scene.add("AudioManager");
  music.add<BGSoundScript>();
  music.add<platform::AudioSource>();
}

platform::Vec2 BoardLayout::centre(int dot) const {
  int row = (dot - 1) / side, column = (dot - 1) % side;
  float offset = (side - 1) / 2.0f;
  return {centreX + (column - offset) * spacing, centreY + (row - offset) * spacing};
}

platform::Rect BoardLayout::rect(int dot) const {
  platform::Vec2 c = centre(dot);
  float diameter = spacing / 2;
  return {c.x - diameter / 2, c.y - diameter / 2, diameter, diameter};
}

void addBoard(platform::Scene& scene, const BoardLayout& board, bool letters, AddDot addDot) {
  platform::ScreenDescription& description = scene.description();
  description.boardSide = board.side;
  for (int dot = 1; dot <= board.side * board.side; ++dot) {
    std::string name = platform::numbered("Dot", dot);
    auto& object = scene.add(name);
    description.dots.push_back(std::move(name));
    description.dotNames.push_back(core::spokenDot(dot, letters));
    if (letters) description.dotLetters += core::writtenDot(dot, letters);
    auto& button = object.makeButton(board.rect(dot));
    button.hitShape = platform::HitShape::Circle;
    button.picture = {"dot", "dot"};
    play::DotPlay& component = addDot(object);
    component.number = dot;
    component.image = {"dotDrawn", "dot-drawn"};
  }
}

void addTrail(platform::Scene& scene, const BoardLayout& board) {
  auto& trail = scene.add("Trail");
  trail.position = {board.centreX, board.centreY, 0};
  trail.add<particle_Movement>();
  trail.add<platform::TrailRenderer>();
}

platform::Rect levelButtonRect(int level) {
  int row = (level - 1) / 4, column = (level - 1) % 4;
  return {36.0f + column * 168, 250.0f + row * 164, kMinButtonSide, kMinButtonSide};
}

platform::Rect levelMedalRect(int level) {
  platform::Rect button = levelButtonRect(level);
  return {button.x + button.w - 50, button.y + button.h - 50, 58, 58};
}

}  // namespace screens::kit
