// The scenario runner: the verb table, the commands that act, and the loop over a script's lines.
#include "tools/sim/scenario_runner.h"

#include <cmath>
#include <exception>
#include <istream>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "hosts/common/scene_painter.h"
#include "hosts/store/sqlite_store.h"
#include "platform/fader.h"
#include "platform/format.h"
#include "platform/game_field.h"
#include "platform/random.h"
#include "tools/sim/runner.h"

namespace sim {

using namespace platform;
namespace {

constexpr double kFramesPerSecond = 60;
// 0.3 s must be 18 frames, though 0.3 * 60 comes out a hair above 18 in binary.
constexpr double kFrameSlack = 1e-6;
// Ten seconds: far longer than any fade of the game, short enough to report a stuck one quickly.
constexpr int kSettleFrames = 600;
// As an upper bound on the word count this means no limit, since no line can have more words.
constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();
// The script's one finger, as the host input knows it.
constexpr long kFinger = 1;
// Far above any real script, and low enough that a mistyped number stops at once instead of
// running for hours or asking for a picture of gigabytes.
constexpr int kMostMinutes = 5;
// 5 minutes * 60 seconds * 60 frames = 18000 frames. The limit is for one command;
// options_.frameLimit bounds the whole run.
constexpr long long kMostFrames = static_cast<long long>(kMostMinutes * 60 * kFramesPerSecond);
constexpr double kMostSeconds = kMostMinutes * 60;
constexpr long long kMostSide = 8192;

std::string framesLimit() {
  return "at most " + std::to_string(kMostFrames) + " frames (" + std::to_string(kMostMinutes) +
         " minutes of game time) at once";
}

}  // namespace

// For a line that is part of the language but does not hold or cannot be done. Lines the language
// refuses throw kScenarioBadCommand instead, through notCommand, usage or beyond.
[[noreturn]] void fail(std::string message) {
  throw Stop{kScenarioFailed, std::move(message)};
}

// Each usage is the text a wrong line of that verb is refused with.
const Runner::Command Runner::kCommands[] = {
    {"start", "start [SCENE]", 0, 1, &Runner::startCommand},
    {"frame", "frame [N] [DT]", 0, 2, &Runner::frameCommand},
    {"wait", "wait SECONDS", 1, 1, &Runner::waitCommand},
    {"settle", "settle", 0, 0, &Runner::settleCommand},
    {"click", "click NAME", 1, 1, &Runner::clickCommand},
    {"draw", "draw DOT...", 1, kAny, &Runner::drawCommand},
    {"touch", "touch down NAME | touch move NAME | touch hold | touch up", 1, 2,
     &Runner::touchCommand},
    {"lift", "lift", 0, 0, &Runner::liftCommand},
    {"back", "back | back hold N", 0, 2, &Runner::backCommand},
    {"toggle", "toggle NAME", 1, 1, &Runner::toggleCommand},
    {"ad", "ad close | ad delay SECONDS", 1, 2, &Runner::adCommand},
    {"screen", "screen WIDTH HEIGHT (pixels)", 2, 2, &Runner::screenCommand},
    {"locale", "locale TAG", 1, 1, &Runner::localeCommand},
    {"seed", "seed N (0 to 4294967295)", 1, 1, &Runner::seedCommand},
    {"store", "store KEY VALUE (a 32-bit integer)", 2, 2, &Runner::storeCommand},
    {"snap", "snap FILE", 1, 1, &Runner::snapCommand},
    {"print",
     "print scene|fader|ad|viewport|log|calls|objects, or print text|field|store|button|image|"
     "visible NAME",
     1, kAny, &Runner::printCommand},
    // An expect that is not one of its forms is simply not a command.
    {"expect", "", 1, kAny, &Runner::expectCommand},
};

// Keeps references only, so the options and the services must outlive the runner. No engine exists
// until the script's first start.
Runner::Runner(const RunnerOptions& options, std::ostream& out, hosts::headless::MemoryLog& log,
               hosts::headless::HeadlessDevice& device, hosts::headless::SimulatedAds& ads,
               Store& store)
    : options_(options),
      out_(out),
      log_(log),
      device_(device),
      ads_(ads),
      store_(store),
      services_{store, device, ads, log} {}

Runner::~Runner() {
  // Game-state fields outlive the run; let go of whatever they hold of this engine and these
  // services while both still exist.
  hostFrame_.reset();
  game_state::resetAll();
  engine_.reset();
}

// The line needs at least one word, because w[0] is read unchecked. line_ and command_ point at
// the current line and its verb, so that the refusals and messages below can quote them without
// being handed them.
void Runner::execute(const Line& line) {
  line_ = &line;
  // Cleared first, so an unknown verb is not taken for the command of the line before.
  command_ = nullptr;
  const Words& w = line.words;
  for (const Command& command : kCommands) {
    if (command.verb == w[0]) {
      command_ = &command;
      break;
    }
  }
  if (command_ == nullptr) notCommand();
  // The verb is not counted: `screen 800 600` gives 2. Commands can therefore index the words up
  // to their fewest without checking.
  const std::size_t given = w.size() - 1;
  if (given < command_->fewest || given > command_->most) usage();
  (this->*command_->run)(w);
}

void Runner::notCommand() const {
  throw Stop{kScenarioBadCommand, "not a command: " + line_->from(0)};
}

void Runner::beyond(const std::string& limit) const {
  throw Stop{kScenarioBadCommand, line_->from(0) + ": " + limit};
}

long long Runner::bounded(const std::string& word, long long fewest, long long most,
                          const std::string& limit) const {
  // For `frame N`, `abc` and -1 get the usage, 18000 is taken, and 18001 gets the message that
  // names the limit.
  const std::optional<long long> value = parseInteger(word);
  if (!value || *value < fewest) usage();
  if (*value > most) beyond(limit);
  return *value;
}

// Needs command_ to be set, as it is once execute has found the verb. An expect has no usage text
// and falls back to the plain refusal.
void Runner::usage() const {
  if (command_->usage.empty()) notCommand();
  throw Stop{kScenarioBadCommand,
             "not a command: " + line_->from(0) + " (usage: " + std::string(command_->usage) + ")"};
}

// --- Process and frames ---

void Runner::startCommand(const Words& w) {
  // A bare `start` loads the scene Home.
  const std::string scene = w.size() == 2 ? w[1] : "Home";
  // A second start is a restart of the application: class-level state goes back to its initial
  // values and the old engine ends before the new one begins, but the store keeps what it has.
  hostFrame_.reset();
  game_state::resetAll();
  engine_.reset();
  engine_ = std::make_unique<Engine>(services_);
  // ads_ is a reference to the caller's object: this calls its own reset and frees nothing, unlike
  // the two pointer resets above.
  ads_.reset();
  // The scenes have to be registered before load() below can find one by name.
  if (options_.registerScenes) options_.registerScenes(engine_->scenes());
  // A fresh input, so that no touch or back press posted to the previous engine reaches the new
  // one. fingerDown_ and finger_ are cleared below to agree with it.
  input_ = hosts::HostInput();
  hostFrame_ = std::make_unique<hosts::HostFrame>(*engine_, ads_, input_, nullptr);
  hostFrame_->showBackButton(options_.backButton);
  hostFrame_->setCssPixel(options_.cssPixel);
  hostFrame_->setMotion(options_.motion);
  fingerDown_ = false;
  finger_ = {};
  if (!engine_->load(scene)) fail("no scene " + renderWord(scene));
}

void Runner::needScene() const {
  if (!engine_) fail("no scene is running (use start)");
}

// Every command that lets time pass comes through here, so the limit and the painting apply to all
// of them alike.
void Runner::frame(float seconds) {
  // The count is checked before the frame is played: with a limit of 100, the 101st call fails and
  // runs nothing. A limit of 0 means none, and then framesPlayed_ is not counted either.
  if (options_.frameLimit > 0 && ++framesPlayed_ > options_.frameLimit)
    fail("the run has played its limit of " + std::to_string(options_.frameLimit) + " frames");
  hostFrame_->run(seconds);
  if (options_.surface) paint();
}

void Runner::paint() {
  const ScreenSize size = engine_->screenSize();
  Painter* painter = options_.surface(size);
  // The surface function may decline by giving no painter; the frame then goes unpainted and the
  // run carries on.
  if (painter == nullptr) return;
  // A resized surface holds nothing of the old picture, so painting only what changed would leave
  // the rest blank. repaint() has the next paint cover everything.
  if (size.width != pictureSize_.width || size.height != pictureSize_.height) {
    hostFrame_->repaint();
  }
  pictureSize_ = size;
  // An unchanged picture is left as it is, as a window leaves it: the surface still shows it.
  if (!hostFrame_->paint(*painter) || !options_.wholeSurface) return;
  // A frame painted all over is the whole frame already.
  const PlainRow<Rect>& painted = hostFrame_->painted();
  if (painted.size() == 1 && painted[0].w >= static_cast<float>(size.width) &&
      painted[0].h >= static_cast<float>(size.height))
    return;
  // The same frame is painted again in full on a second surface. If a part that changed was not
  // repainted on the first, the two pictures differ and the run fails.
  Painter* whole = options_.wholeSurface(size);
  if (whole == nullptr) return;
  hostFrame_->paintWhole(*whole);
  if (std::string differs = options_.compare(); !differs.empty())
    fail("the frame painted where it changed is not the whole frame: " + differs);
}

void Runner::frameCommand(const Words& w) {
  // `frame` plays one frame of 1/60 s, `frame 3` three of them, `frame 10 0.1` ten of 0.1 s each,
  // and `frame 0` none.
  long long count = 1;
  double seconds = kFrameSeconds;
  if (w.size() >= 2) count = bounded(w[1], 0, kMostFrames, framesLimit());
  if (w.size() == 3) {
    auto parsed = parseSeconds(w[2]);
    if (!parsed) usage();
    seconds = *parsed;
  }
  // Comes after the words are read, so a malformed line is refused as a bad command whether or not
  // a scene is running.
  needScene();
  for (long long i = 0; i < count; ++i)
    frame(static_cast<float>(seconds));
}

void Runner::waitCommand(const Words& w) {
  auto seconds = parseSeconds(w[1]);
  if (!seconds) usage();
  // Checked before the frames are worked out, which keeps the conversion to a whole number below
  // in range.
  if (*seconds > kMostSeconds)
    beyond("at most " + std::to_string(static_cast<int>(kMostSeconds)) + " seconds (" +
           std::to_string(kMostMinutes) + " minutes of game time) at once");
  needScene();
  // Rounds up, so at least the time asked for passes: 0.02 s is 1.2 frames and plays 2. A wait of
  // 0 stays at 0 frames, as the slack only takes it a hair below.
  const double frames = std::ceil(*seconds * kFramesPerSecond - kFrameSlack);
  for (long long i = 0; i < static_cast<long long>(frames); ++i)
    frame();
}

void Runner::settleCommand(const Words&) {
  needScene();
  // Stops at the first idle frame, and plays none at all if the fader is idle already.
  for (int i = 0; i < kSettleFrames && !engine_->fader().idle(); ++i)
    frame();
  // The loop also ends when its frames run out, so the fader is asked again to tell the two apart.
  if (!engine_->fader().idle()) {
    fail("the fader is still not idle after " + std::to_string(kSettleFrames) + " frames (fader " +
         phaseName(engine_->fader().phase()) + ")");
  }
}

// --- The finger ---

void Runner::needFingerUp() const {
  needScene();
  if (fingerDown_) fail("the finger is already down (use touch up)");
}

void Runner::needFingerDown() const {
  needScene();
  if (!fingerDown_) fail("the finger is not down (use touch down)");
}

void Runner::tap(const std::string& name) {
  needFingerUp();
  // The spot is worked out before the frame is played, from where the widget is now.
  tapAt(centre(name));
}

// fingerDown_ stays false, because the touch is over within the one frame. Callers check
// needFingerUp() first.
void Runner::tapAt(Vec2 at) {
  input_.fingerDown(kFinger, at);
  input_.fingerUp(kFinger, at);
  finger_ = at;
  frame();
}

// Leaves the finger down after its frame; slide() and lift() continue the same touch.
void Runner::press(const std::string& name) {
  needFingerUp();
  Vec2 at = centre(name);
  input_.fingerDown(kFinger, at);
  fingerDown_ = true;
  // Remembered because lift() is given no name and releases the finger where it last was.
  finger_ = at;
  frame();
}

// The finger jumps to the widget's centre in a single move and one frame, with no points in
// between.
void Runner::slide(const std::string& name) {
  needFingerDown();
  Vec2 at = centre(name);
  input_.fingerMove(kFinger, at);
  finger_ = at;
  frame();
}

void Runner::lift() {
  needFingerDown();
  input_.fingerUp(kFinger, finger_);
  // Cleared before the frame is played, so the next touch can begin right after it.
  fingerDown_ = false;
  frame();
}

void Runner::clickCommand(const Words& w) {
  tap(w[1]);
}

void Runner::toggleCommand(const Words& w) {
  needFingerUp();
  // Only the kind of object is checked. What follows is an ordinary tap, so the switch changes
  // just as it would for a player, if it accepts the tap.
  if (object(w[1]).toggle() == nullptr) fail(renderWord(w[1]) + " is not a switch");
  tap(w[1]);
}

void Runner::drawCommand(const Words& w) {
  // `draw 1 2 3` presses Dot1, then slides to Dot2 and Dot3, one frame each. The finger is still
  // down afterwards, so the script can look at the unfinished stroke before it uses `lift` or
  // `touch up`.
  press("Dot" + w[1]);
  for (std::size_t i = 2; i < w.size(); ++i)
    slide("Dot" + w[i]);
}

void Runner::touchCommand(const Words& w) {
  // The verb table only says one or two words may follow, so each form checks its own count here:
  // `touch down` without a name reaches the usage below.
  if (w.size() == 3 && w[1] == "down") {
    press(w[2]);
  } else if (w.size() == 3 && w[1] == "move") {
    slide(w[2]);
  } else if (w.size() == 2 && w[1] == "hold") {
    // Plays a frame with the finger where it is, posting no event.
    needFingerDown();
    frame();
  } else if (w.size() == 2 && w[1] == "up") {
    lift();
  } else {
    usage();
  }
}

void Runner::liftCommand(const Words&) {
  lift();
}

void Runner::backCommand(const Words& w) {
  long long frames = 1;
  if (w.size() == 3 && w[1] == "hold") {
    // At least 1, since a press released before any frame was played would not be held at all.
    frames = bounded(w[2], 1, kMostFrames, framesLimit());
  } else if (w.size() != 1) {
    usage();
  }
  needScene();
  input_.backDown(false);
  for (long long i = 0; i < frames; ++i)
    frame();
  // The release is posted after the last held frame and no frame follows it, so the engine learns
  // of it with the next command that plays one.
  input_.backUp();
}

// --- The simulated ads and device ---

void Runner::adCommand(const Words& w) {
  if (w.size() == 2 && w[1] == "close") {
    needScene();
    if (!ads_.covering()) {
      // Closing nothing is not a failure: it leaves a log line that an expect can check, and plays
      // one frame, just as a real tap on the button does.
      log_.write("ad close: no interstitial is showing");
      frame();
      return;
    }
    // The player taps the card's close button.
    needFingerUp();
    // The button's rectangle is in the engine's pixels, so it needs only the letterbox step and
    // not designToScreen.
    tapAt(onScreen(hosts::adCloseRect(*engine_).centre()));
    // tapAt has already played its frame, so the card must be gone by now.
    if (ads_.covering()) fail("the card's close button did not close it");
  } else if (w.size() == 3 && w[1] == "delay") {
    auto seconds = parseSeconds(w[2]);
    if (!seconds) usage();
    ads_.setLoadDelay(static_cast<float>(*seconds));
  } else {
    usage();
  }
}

// bounded() keeps both sides from 1 to 8192, so the casts to int lose nothing. No scene is needed:
// a script can choose the screen before its start.
void Runner::screenCommand(const Words& w) {
  const std::string limit = "at most " + std::to_string(kMostSide) + " pixels a side";
  const long long width = bounded(w[1], 1, kMostSide, limit);
  const long long height = bounded(w[2], 1, kMostSide, limit);
  device_.setScreen(static_cast<int>(width), static_cast<int>(height));
}

void Runner::localeCommand(const Words& w) {
  device_.setNumberFormat(NumberFormat::forLocale(w[1]));
}

void Runner::seedCommand(const Words& w) {
  // Both ends are included. -1 and 4294967296 are refused with the usage, which states the range.
  auto seed = parseInRange(w[1], 0, std::numeric_limits<std::uint32_t>::max());
  if (!seed) usage();
  seedRandom(static_cast<std::uint32_t>(*seed));
}

void Runner::storeCommand(const Words& w) {
  auto value = parseInRange(w[2], std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max());
  if (!value) usage();
  // Writes straight to the store, without the engine, so a script can set up saved progress before
  // the start that reads it.
  store_.set(w[1], static_cast<std::int32_t>(*value));
}

void Runner::snapCommand(const Words& w) {
  needScene();
  if (!options_.surface) fail("snap needs pictures: run dotpattern-sim with --render");
  // Paints without playing a frame, so the picture shows the current state and no game time
  // passes.
  paint();
  // save() answers with an error text, empty when the picture was written. It must be set whenever
  // surface is.
  if (std::string error = options_.save(w[1]); !error.empty()) fail(error);
}

int runScenario(std::istream& script, std::ostream& out, std::ostream& err,
                const RunnerOptions& options) {
  // The order of these locals matters. `note` refers to the log, the ads and the store are given
  // `note`, and the runner refers to them all; destroyed in reverse, the runner goes first and the
  // log last.
  hosts::headless::MemoryLog log;
  auto note = [&log](std::string line) { log.write(std::move(line)); };
  hosts::headless::HeadlessDevice device;
  hosts::headless::SimulatedAds ads(note);
  // With no path given, SQLite's `:memory:` database is used, which lasts only as long as this
  // run.
  hosts::SqliteStore store(options.storePath.empty() ? ":memory:" : options.storePath, note);
  if (options.seed) seedRandom(*options.seed);
  sim::Runner runner(options, out, log, device, ads, store);

  auto stop = [&](long number, int status, const std::string& message) {
    // The answers printed so far are flushed before the error is written, so the two keep their
    // order when both go to one terminal.
    out.flush();
    err << "line " << number << ": " << message << '\n';
    err.flush();
    return status;
  };

  std::string text;
  long number = 0;
  while (std::getline(script, text)) {
    // Counts blank lines too, so the number in a message is the line's place in the script.
    ++number;
    sim::Line line = sim::split(text);
    if (line.words.empty() && line.error.empty()) continue;
    // Echoed before the line runs, so its answers, or the error that ends the run, come after it.
    if (options.echo) out << "> " << line.source << '\n';
    try {
      if (!line.error.empty()) {
        // Thrown rather than returned, so a line that cannot be split ends the run through the
        // same handler as one that execute refuses.
        throw sim::Stop{kScenarioBadCommand,
                        "not a command: " + line.source + " (" + line.error + ")"};
      }
      runner.execute(line);
    } catch (const sim::Stop& stopped) {
      // The first line that fails ends the run, and the rest of the script is not read.
      return stop(number, stopped.status, stopped.message);
    } catch (const std::exception& error) {
      return stop(number, kScenarioFailed, std::string("error: ") + error.what());
    } catch (...) {
      return stop(number, kScenarioFailed, "error: an exception that is not a std::exception");
    }
    // Flushed line by line, so a reader on the other end of a pipe has each answer as soon as its
    // command is done.
    out.flush();
  }
  // getline ends the loop both at the end of the script and on a read error; bad() tells them
  // apart. The line that could not be read was never counted, hence + 1.
  if (script.bad()) return stop(number + 1, kScenarioFailed, "cannot read the script");
  out.flush();
  return kScenarioPassed;
}

}  // namespace sim
