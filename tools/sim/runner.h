// One scenario run: the engine with the host frame around it, the finger, the recorded lines, and
// the verbs a script line runs.
#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/host_frame.h"
#include "hosts/common/host_input.h"
#include "hosts/headless/headless_device.h"
#include "hosts/headless/memory_log.h"
#include "hosts/headless/recorded_lines.h"
#include "hosts/headless/simulated_ads.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/store.h"
#include "platform/types.h"
#include "platform/widgets.h"
#include "tools/sim/answers.h"
#include "tools/sim/scenario_runner.h"
#include "tools/sim/script_words.h"

namespace sim {

// Ends the run from deep inside a command; the main loop adds the line number.
struct Stop {
  int status;
  std::string message;
};

[[noreturn]] void fail(std::string message);

class Runner {
 public:
  Runner(const RunnerOptions& options, std::ostream& out, hosts::headless::MemoryLog& log,
         hosts::headless::HeadlessDevice& device, hosts::headless::SimulatedAds& ads,
         platform::Store& store);
  ~Runner();

  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // Runs one line that has words; a line outside the language throws a Stop.
  void execute(const Line& line);

 private:
  using Words = std::vector<std::string>;

  // A verb of the language: its usage (the forms it takes, shown when a line gets it wrong; empty
  // for a plain "not a command"), how many words may follow it, and what it does.
  struct Command {
    std::string_view verb;
    std::string_view usage;
    std::size_t fewest;
    std::size_t most;
    void (Runner::*run)(const Words& w);
  };
  static const Command kCommands[];

  [[noreturn]] void notCommand() const;
  // Refuses the line with the current command's usage.
  [[noreturn]] void usage() const;
  // Refuses a number above what any script needs, naming the limit.
  [[noreturn]] void beyond(const std::string& limit) const;
  // The whole number `word`: fewer than `fewest` or no number is the usage, more than `most` the
  // limit.
  long long bounded(const std::string& word, long long fewest, long long most,
                    const std::string& limit) const;

  // The commands, one per verb (scenario_runner.cpp; print and expect in runner_queries.cpp).
  void startCommand(const Words& w);
  void frameCommand(const Words& w);
  void waitCommand(const Words& w);
  void settleCommand(const Words& w);
  void clickCommand(const Words& w);
  void drawCommand(const Words& w);
  void touchCommand(const Words& w);
  void liftCommand(const Words& w);
  void backCommand(const Words& w);
  void toggleCommand(const Words& w);
  void adCommand(const Words& w);
  void screenCommand(const Words& w);
  void localeCommand(const Words& w);
  void seedCommand(const Words& w);
  void storeCommand(const Words& w);
  void snapCommand(const Words& w);
  void printCommand(const Words& w);
  void expectCommand(const Words& w);

  // --- Process and frames ---
  void needScene() const;
  // One frame of the host: the input posted since the last, the engine's frame, and the picture
  // painted when the run has pictures.
  void frame(float seconds = kFrameSeconds);
  void paint();
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  // --- The finger ---
  void needFingerUp() const;
  void needFingerDown() const;
  void tap(const std::string& name);
  // A touch down and up at a spot of the screen, in one frame.
  void tapAt(platform::Vec2 at);
  void press(const std::string& name);
  void slide(const std::string& name);
  void lift();

  // --- Objects of the current scene, and queries over them (runner_queries.cpp) ---
  platform::Object& object(const std::string& name) const;
  platform::Widget& widget(const std::string& name) const;
  // Where a point of the engine's pixels is on the screen for the next frame's input (not the
  // same while the frame is letterboxed), and the named widget's centre there.
  platform::Vec2 onScreen(platform::Vec2 pixels) const;
  platform::Vec2 centre(const std::string& name) const;
  Answer query(std::string_view kind, const std::string& name);
  std::string textOf(const std::string& name) const;
  std::string pictureOf(const std::string& name) const;

  // --- Recorded lines ---
  // The log lines and device calls not yet printed or consumed by an expect: the log's and the
  // device's own, so a run that never asks keeps only their bounded backlog.
  void printRecorded(hosts::headless::RecordedLines& pending, Answer (*render)(const std::string&));
  void expectRecorded(hosts::headless::RecordedLines& pending, Answer (*render)(const std::string&),
                      const Words& expected, const char* none);

  const RunnerOptions& options_;
  std::ostream& out_;
  hosts::headless::MemoryLog& log_;
  hosts::headless::HeadlessDevice& device_;
  hosts::headless::SimulatedAds& ads_;
  platform::Store& store_;
  platform::Services services_;
  std::unique_ptr<platform::Engine> engine_;
  hosts::HostInput input_;
  // Made with each engine, and gone before it.
  std::unique_ptr<hosts::HostFrame> hostFrame_;
  // The picture's size when last painted: a new size is a new, blank picture.
  platform::ScreenSize pictureSize_{};
  const Line* line_ = nullptr;
  const Command* command_ = nullptr;

  bool fingerDown_ = false;
  // Where the finger is, in screen pixels.
  platform::Vec2 finger_;
  // Every frame of the run, across starts, against the frame limit.
  long long framesPlayed_ = 0;
};

}  // namespace sim
