// The runner's own test screens: "Home" leads to a board where the player draws 1 5 9.
#include "tests/runner_scenes.h"

#include <array>
#include <functional>
#include <string>

#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/game_field.h"

namespace {

using platform::Rect;

// Runs an action when the button on its own object is clicked.
class ClickAction final : public platform::Component {
 public:
  explicit ClickAction(std::function<void()> action) : action_(std::move(action)) {}
  // Expects the object to be a button already, so the builders call makeButton before adding this.
  void onCreate() override { button()->addClickListener(action_); }

 private:
  std::function<void()> action_;
};

class BackToHome final : public platform::Component {
 public:
  void onFrame() override {
    // Acts on the press alone, not while the key is held. Leaving the board this way counts no
    // win.
    if (platform::input().backWentDown()) platform::fade("Home", platform::kBlack, 10);
  }
};

class SoundSwitch final : public platform::Component {
 public:
  void onCreate() override {
    // The switch is labelled "Sound off", so its on position means muted.
    toggle()->addValueChangedListener([](bool muted) {
      platform::log(muted ? "sound muted" : "sound on");
      if (auto* music = platform::find("AudioManager"))
        music->get<platform::AudioSource>()->setMuted(muted);
    });
  }
};

class WinsLabel final : public platform::Component {
 public:
  void onCreate() override {
    // Set once, at creation, so a new win shows when Home is next built.
    label()->setText("Wins " + std::to_string(platform::store().get("demo_wins")));
  }
};

class Board final : public platform::Component {
 public:
  // Static, so it outlives each board. It is counted apart from the stored demo_wins: with 4 in
  // the store and a fresh field, a win gives 5 and 1.
  static inline platform::Field<int> wins{"Demo.wins", 0};
  static constexpr std::array<int, 3> kPattern{1, 5, 9};

  Board() {
    // Registered in the constructor so that the name is known when onCreate invokes it.
    defineOperation("EnableInput", [this] { EnableInput(); });
  }

  // Dots entered during the first 0.3 seconds are ignored.
  void onCreate() override { invoke("EnableInput", 0.3f); }

  void EnableInput() {
    open_ = true;
    platform::log("input open");
  }

  void entered(int dot) {
    // The board stays up while the fade runs. Without the finished_ check, a dot entered after the
    // last right one would read past the end of kPattern.
    if (!open_ || finished_) return;
    platform::log("dot " + std::to_string(dot));
    // Order matters and repeats count as wrong: after 1 the board accepts only 5, so entering 1
    // again ends the game.
    if (dot != kPattern[next_]) {
      finished_ = true;
      platform::log("wrong dot");
      platform::fade("Home", platform::kBlack, 10);
      return;
    }
    if (++next_ == kPattern.size()) {
      finished_ = true;
      platform::log("pattern done");
      wins += 1;
      platform::store().set("demo_wins", platform::store().get("demo_wins") + 1);
      platform::fade("Home", platform::kBlack, 10);
    }
  }

 private:
  bool open_ = false;
  bool finished_ = false;
  std::size_t next_ = 0;
};

class Countdown final : public platform::Component {
 public:
  void onFrame() override {
    // Stops at zero, so "time is up" is logged once. Running out only logs; the board still takes
    // dots.
    if (left_ <= 0) return;
    left_ -= platform::deltaTime();
    // The last step can overshoot below zero, so the label is held at 0.
    label()->setText(platform::formatWhole(left_ > 0 ? left_ : 0));
    if (left_ <= 0) platform::log("time is up");
  }

 private:
  float left_ = 5;
};

class Dot final : public platform::Component {
 public:
  Dot(Board& board, int number) : board_(board), number_(number) {}
  void onCreate() override {
    // Entering is enough, without a click, so one stroke can run through several dots.
    button()->addPointerEnterListener([this] { board_.entered(number_); });
  }

 private:
  // A reference, so the board must outlive the dots; both belong to the same scene.
  Board& board_;
  int number_;
};

void addCamera(platform::Scene& scene) {
  scene.add("MainCamera").add<platform::Camera>();
}

void buildHome(platform::Scene& scene) {
  addCamera(scene);
  scene.add("AudioManager").add<platform::AudioSource>();
  scene.add("Title").makeLabel({60, 160, 600, 120}, "Dot Pattern");
  auto& play = scene.add("Play_btn");
  play.makeButton({160, 520, 400, 120}, "Play");
  play.add<ClickAction>([] { platform::fade("Board", platform::kBlack, 5); });
  auto& sound = scene.add("Sound_toggle");
  sound.makeSwitch({260, 700, 200, 90}).text = "Sound off";
  sound.add<SoundSwitch>();
  auto& wins = scene.add("Wins");
  wins.makeLabel({160, 840, 400, 80});
  wins.add<WinsLabel>();
  auto& exit = scene.add("Exit_btn");
  exit.makeButton({160, 960, 400, 120}, "Quit");
  exit.add<ClickAction>([] { platform::engine().device().quit(); });
  auto& locked = scene.add("Locked_btn");
  locked.makeButton({160, 1120, 400, 100}, "Locked").interactable = false;
  // A press that got through despite the button being disabled would show in the log.
  locked.add<ClickAction>([] { platform::log("locked pressed"); });
}

void buildBoard(platform::Scene& scene) {
  addCamera(scene);
  auto& board = scene.add("Board").add<Board>();
  scene.add("BackKey").add<BackToHome>();
  scene.add("Pattern").makeLabel({60, 120, 600, 120}, "1 5 9 ");
  auto& timer = scene.add("Timer");
  timer.makeLabel({260, 260, 200, 100}, "5");
  timer.add<Countdown>();
  for (int dot = 1; dot <= 9; ++dot) {
    // Dot 6 gets row 1 and column 2, which puts its button at 510, 660.
    int row = (dot - 1) / 3, column = (dot - 1) % 3;
    auto& object = scene.add("Dot" + std::to_string(dot));
    auto& button = object.makeButton({110.0f + column * 200, 460.0f + row * 200, 100, 100});
    button.hitShape = platform::HitShape::Circle;
    object.add<Dot>(board, dot);
  }
}

}  // namespace

void registerRunnerScenes(platform::SceneRegistry& scenes) {
  scenes.add("Home", buildHome);
  // The same screen under a second name that differs only in case.
  scenes.add("HOME", buildHome);
  scenes.add("Board", buildBoard);
}
