// The scenario runner's language: words, commands, queries and expects over a headless engine.
#include "tools/sim/scenario_runner.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <deque>
#include <exception>
#include <istream>
#include <limits>
#include <memory>
#include <ostream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "hosts/headless/headless_device.h"
#include "hosts/headless/memory_log.h"
#include "hosts/headless/simulated_ads.h"
#include "hosts/store/sqlite_store.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/fader.h"
#include "platform/format.h"
#include "platform/game_field.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/widgets.h"

namespace platform {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr double kFramesPerSecond = 60;
// 0.3 s must be 18 frames, though 0.3 * 60 comes out a hair above 18 in binary.
constexpr double kFrameSlack = 1e-6;
// Ten seconds: far longer than any fade of the game, short enough to report a stuck one quickly.
constexpr int kSettleFrames = 600;

// Ends the run from deep inside a command; the main loop adds the line number.
struct Stop {
  int status;
  std::string message;
};

[[noreturn]] void fail(std::string message) {
  throw Stop{kScenarioFailed, std::move(message)};
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string trimmed(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin]))
    ++begin;
  while (end > begin && isBlank(text[end - 1]))
    --end;
  return std::string(text.substr(begin, end - begin));
}

// One script line split into words: blanks separate words, a double-quoted part (with \" and \\)
// belongs to its word whatever it holds, and # outside quotes starts a comment.
struct Line {
  std::string source;  // as written, without surrounding blanks
  std::vector<std::string> words;
  std::vector<std::size_t> starts;  // where each word begins in source
  std::size_t end = 0;              // where the comment begins, or source.size()
  std::string error;                // why the line could not be split

  // The part of the line from word `first` on, as written, without the comment.
  std::string from(std::size_t first) const {
    if (first >= starts.size()) return {};
    return trimmed(std::string_view(source).substr(starts[first], end - starts[first]));
  }
};

Line split(std::string_view text) {
  Line line;
  line.source = trimmed(text);
  const std::string& s = line.source;
  const std::size_t n = s.size();
  line.end = n;
  std::size_t i = 0;
  while (i < n) {
    while (i < n && isBlank(s[i]))
      ++i;
    if (i >= n) break;
    if (s[i] == '#') {
      line.end = i;
      break;
    }
    const std::size_t start = i;
    std::string word;
    bool comment = false;
    while (i < n && !isBlank(s[i])) {
      const char c = s[i];
      if (c == '#') {
        comment = true;
        break;
      }
      ++i;
      if (c != '"') {
        word += c;
        continue;
      }
      bool closed = false;
      while (i < n) {
        const char q = s[i++];
        if (q == '"') {
          closed = true;
          break;
        }
        if (q != '\\') {
          word += q;
          continue;
        }
        if (i >= n) break;
        const char escaped = s[i++];
        if (escaped != '"' && escaped != '\\') {
          line.error = std::string("unknown escape \\") + escaped + " (only \\\" and \\\\)";
          return line;
        }
        word += escaped;
      }
      if (!closed) {
        line.error = "unterminated quote";
        return line;
      }
    }
    line.words.push_back(std::move(word));
    line.starts.push_back(start);
    if (comment) {
      line.end = i;
      break;
    }
  }
  return line;
}

// A word as a script would write it: quoted only when it could not be read back bare.
std::string renderWord(const std::string& word) {
  if (word.empty()) return quoted(word);
  for (char c : word) {
    if (isBlank(c) || c == '"' || c == '\\' || c == '#') return quoted(word);
  }
  return word;
}

// A query's answer: the line it prints, and the words an expect compares it by, so that quoting
// and spacing in the expect do not matter.
struct Answer {
  std::vector<std::string> words;
  std::string text;

  Answer& word(const std::string& w) {
    append(renderWord(w));
    words.push_back(w);
    return *this;
  }
  Answer& quotedWord(const std::string& w) {
    append(quoted(w));
    words.push_back(w);
    return *this;
  }
  // Text already in the script's own syntax, such as a field's description or a device call.
  Answer& rendered(const std::string& r) {
    append(r);
    Line parsed = split(r);
    if (parsed.error.empty() && parsed.end == parsed.source.size()) {
      for (auto& w : parsed.words)
        words.push_back(std::move(w));
    } else {
      words.push_back(r);
    }
    return *this;
  }

 private:
  void append(const std::string& piece) {
    if (!text.empty()) text += ' ';
    text += piece;
  }
};

std::optional<long long> parseInteger(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// Seconds and frame times: from zero to about eleven days, which keeps every frame count and
// every float the engine gets in range.
std::optional<double> parseSeconds(const std::string& text) {
  constexpr double kLongest = 1e6;
  double value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || !(value >= 0 && value <= kLongest)) {
    return std::nullopt;
  }
  return value;
}

std::optional<long long> parseInRange(const std::string& text, long long low, long long high) {
  auto value = parseInteger(text);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

const char* phaseName(Fader::Phase phase) {
  switch (phase) {
    case Fader::Phase::Idle:
      return "idle";
    case Fader::Phase::Out:
      return "out";
    case Fader::Phase::In:
      return "in";
  }
  return "unknown";
}

// The queries an expect can check by re-running them, with how many names each takes.
struct QueryForm {
  std::string_view name;
  std::size_t arguments;
};
constexpr QueryForm kQueries[] = {{"scene", 0}, {"fader", 0},   {"text", 1},  {"field", 1},
                                  {"store", 1}, {"button", 1},  {"image", 1}, {"visible", 1},
                                  {"ad", 0},    {"viewport", 0}};

const QueryForm* queryForm(std::string_view name) {
  for (const QueryForm& form : kQueries) {
    if (form.name == name) return &form;
  }
  return nullptr;
}

class Runner {
 public:
  Runner(const RunnerOptions& options, std::ostream& out, MemoryLog& log, HeadlessDevice& device,
         SimulatedAds& ads, Store& store)
      : options_(options),
        out_(out),
        log_(log),
        device_(device),
        ads_(ads),
        store_(store),
        services_{store, device, ads, log} {}

  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  ~Runner() {
    // Game-state fields outlive the run; let go of whatever they hold of this engine and these
    // services while both still exist.
    game_state::resetAll();
    engine_.reset();
  }

  void execute(const Line& line) {
    line_ = &line;
    const auto& w = line.words;
    const std::string& verb = w[0];
    if (verb == "start") {
      if (w.size() > 2) usage("start [SCENE]");
      start(w.size() == 2 ? w[1] : "Home");
    } else if (verb == "frame") {
      frameCommand();
    } else if (verb == "wait") {
      std::optional<double> seconds;
      if (w.size() != 2 || !(seconds = parseSeconds(w[1]))) usage("wait SECONDS");
      needScene();
      const double frames = std::ceil(*seconds * kFramesPerSecond - kFrameSlack);
      for (long long i = 0; i < static_cast<long long>(frames); ++i)
        frame();
    } else if (verb == "settle") {
      if (w.size() != 1) usage("settle");
      settle();
    } else if (verb == "click") {
      if (w.size() != 2) usage("click NAME");
      needFingerUp();
      Vec2 at = centre(w[1]);
      frame({{PointerEvent::Kind::Down, at}, {PointerEvent::Kind::Up, at}});
      finger_ = at;
    } else if (verb == "draw") {
      if (w.size() < 2) usage("draw DOT...");
      draw();
    } else if (verb == "touch") {
      touch();
    } else if (verb == "lift") {
      if (w.size() != 1) usage("lift");
      lift();
    } else if (verb == "back") {
      back();
    } else if (verb == "toggle") {
      if (w.size() != 2) usage("toggle NAME");
      needFingerUp();
      if (object(w[1]).toggle() == nullptr) fail(renderWord(w[1]) + " is not a switch");
      Vec2 at = centre(w[1]);
      frame({{PointerEvent::Kind::Down, at}, {PointerEvent::Kind::Up, at}});
      finger_ = at;
    } else if (verb == "ad") {
      adCommand();
    } else if (verb == "screen") {
      constexpr long long kMaxSide = std::numeric_limits<int>::max();
      std::optional<long long> width, height;
      if (w.size() != 3 || !(width = parseInRange(w[1], 1, kMaxSide)) ||
          !(height = parseInRange(w[2], 1, kMaxSide))) {
        usage("screen WIDTH HEIGHT (pixels)");
      }
      device_.setScreen(static_cast<int>(*width), static_cast<int>(*height));
    } else if (verb == "locale") {
      if (w.size() != 2) usage("locale TAG");
      device_.setNumberFormat(NumberFormat::forLocale(w[1]));
    } else if (verb == "seed") {
      std::optional<long long> seed;
      if (w.size() != 2 ||
          !(seed = parseInRange(w[1], 0, std::numeric_limits<std::uint32_t>::max()))) {
        usage("seed N (0 to 4294967295)");
      }
      seedRandom(static_cast<std::uint32_t>(*seed));
    } else if (verb == "store") {
      std::optional<long long> value;
      if (w.size() != 3 || !(value = parseInRange(w[2], std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()))) {
        usage("store KEY VALUE (a 32-bit integer)");
      }
      store_.set(w[1], static_cast<std::int32_t>(*value));
    } else if (verb == "snap") {
      if (w.size() != 2) usage("snap FILE");
      needScene();
      if (!options_.snap) fail("snap needs pictures: run dotpattern-sim with --render");
      if (std::string error = options_.snap(*engine_, w[1]); !error.empty()) fail(error);
    } else if (verb == "print") {
      print();
    } else if (verb == "expect") {
      expect();
    } else {
      notCommand();
    }
  }

 private:
  [[noreturn]] void notCommand() const {
    throw Stop{kScenarioBadCommand, "not a command: " + line_->from(0)};
  }
  [[noreturn]] void usage(const char* form) const {
    throw Stop{kScenarioBadCommand, "not a command: " + line_->from(0) + " (usage: " + form + ")"};
  }

  // --- Process and frames ---

  void start(const std::string& scene) {
    // A second start is a restart of the application: class-level state goes back to its initial
    // values and the old engine ends before the new one begins, but the store keeps what it has.
    game_state::resetAll();
    engine_.reset();
    engine_ = std::make_unique<Engine>(services_);
    ads_.reset();
    if (options_.registerScenes) options_.registerScenes(engine_->scenes());
    fingerDown_ = false;
    finger_ = {};
    backHeld_ = false;
    if (!engine_->load(scene)) fail("no scene " + renderWord(scene));
  }

  void needScene() const {
    if (!engine_) fail("no scene is running (use start)");
  }

  void frame(std::vector<PointerEvent> pointer = {}, float seconds = kFrameSeconds) {
    InputFrame input;
    input.pointer = std::move(pointer);
    input.back = backHeld_;
    engine_->frame(seconds, input);
    if (options_.drawFrame) options_.drawFrame(*engine_);
  }

  void frameCommand() {
    const auto& w = line_->words;
    constexpr const char* kForm = "frame [N] [DT]";
    if (w.size() > 3) usage(kForm);
    long long count = 1;
    double seconds = kFrameSeconds;
    if (w.size() >= 2) {
      auto parsed = parseInRange(w[1], 0, std::numeric_limits<long long>::max());
      if (!parsed) usage(kForm);
      count = *parsed;
    }
    if (w.size() == 3) {
      auto parsed = parseSeconds(w[2]);
      if (!parsed) usage(kForm);
      seconds = *parsed;
    }
    needScene();
    for (long long i = 0; i < count; ++i)
      frame({}, static_cast<float>(seconds));
  }

  void settle() {
    needScene();
    for (int i = 0; i < kSettleFrames && !engine_->fader().idle(); ++i)
      frame();
    if (!engine_->fader().idle()) {
      fail("the fader is still not idle after " + std::to_string(kSettleFrames) +
           " frames (fader " + phaseName(engine_->fader().phase()) + ")");
    }
  }

  // --- The finger ---

  void needFingerUp() const {
    needScene();
    if (fingerDown_) fail("the finger is already down (use touch up)");
  }
  void needFingerDown() const {
    needScene();
    if (!fingerDown_) fail("the finger is not down (use touch down)");
  }

  void press(const std::string& name) {
    needFingerUp();
    Vec2 at = centre(name);
    frame({{PointerEvent::Kind::Down, at}});
    fingerDown_ = true;
    finger_ = at;
  }

  void slide(const std::string& name) {
    needFingerDown();
    Vec2 at = centre(name);
    frame({{PointerEvent::Kind::Move, at}});
    finger_ = at;
  }

  void lift() {
    needFingerDown();
    frame({{PointerEvent::Kind::Up, finger_}});
    fingerDown_ = false;
  }

  void draw() {
    const auto& w = line_->words;
    press("Dot" + w[1]);
    for (std::size_t i = 2; i < w.size(); ++i)
      slide("Dot" + w[i]);
  }

  void touch() {
    const auto& w = line_->words;
    constexpr const char* kForm = "touch down NAME | touch move NAME | touch hold | touch up";
    if (w.size() == 3 && w[1] == "down") {
      press(w[2]);
    } else if (w.size() == 3 && w[1] == "move") {
      slide(w[2]);
    } else if (w.size() == 2 && w[1] == "hold") {
      needFingerDown();
      frame();
    } else if (w.size() == 2 && w[1] == "up") {
      lift();
    } else {
      usage(kForm);
    }
  }

  void back() {
    const auto& w = line_->words;
    long long frames = 1;
    if (w.size() == 3 && w[1] == "hold") {
      auto parsed = parseInRange(w[2], 1, std::numeric_limits<long long>::max());
      if (!parsed) usage("back | back hold N");
      frames = *parsed;
    } else if (w.size() != 1) {
      usage("back | back hold N");
    }
    needScene();
    backHeld_ = true;
    for (long long i = 0; i < frames; ++i)
      frame();
    backHeld_ = false;
  }

  void adCommand() {
    const auto& w = line_->words;
    constexpr const char* kForm = "ad close | ad delay SECONDS";
    if (w.size() == 2 && w[1] == "close") {
      needScene();
      if (!ads_.closeShown()) log_.write("ad close: no interstitial is showing");
      frame();
    } else if (w.size() == 3 && w[1] == "delay") {
      auto seconds = parseSeconds(w[2]);
      if (!seconds) usage(kForm);
      ads_.setLoadDelay(static_cast<float>(*seconds));
    } else {
      usage(kForm);
    }
  }

  // --- Objects of the current scene ---

  Object& object(const std::string& name) const {
    needScene();
    Object* found = engine_->find(name);
    if (found == nullptr) fail("no object " + renderWord(name));
    return *found;
  }

  Widget& widget(const std::string& name) const {
    Widget* found = object(name).widget();
    if (found == nullptr) fail(renderWord(name) + " has no widget");
    return *found;
  }

  Vec2 centre(const std::string& name) const {
    return engine_->designToScreen(widget(name).rect.centre());
  }

  // --- Queries ---

  Answer query(std::string_view kind, const std::string& name) {
    Answer answer;
    answer.word(std::string(kind));
    if (kind == "scene") {
      needScene();
      answer.word(engine_->sceneName());
    } else if (kind == "fader") {
      needScene();
      answer.word(phaseName(engine_->fader().phase()));
    } else if (kind == "text") {
      answer.word(name).quotedWord(textOf(name));
    } else if (kind == "field") {
      const FieldBase* field = game_state::find(name);
      if (field == nullptr) fail("no field " + renderWord(name));
      answer.word(name).rendered(field->describe());
    } else if (kind == "store") {
      answer.word(name).word(std::to_string(store_.get(name)));
    } else if (kind == "button") {
      Button* button = object(name).button();
      if (button == nullptr) fail(renderWord(name) + " is not a button");
      answer.word(name).word(button->interactable ? "interactable" : "locked");
    } else if (kind == "image") {
      answer.word(name).word(pictureOf(name));
    } else if (kind == "visible") {
      answer.word(name).word(widget(name).visible ? "true" : "false");
    } else if (kind == "ad") {
      answer.word(ads_.covering() ? "shown" : "none").word(std::to_string(ads_.shownCount()));
    } else if (kind == "viewport") {
      needScene();
      Rect viewport{0, 0, 1, 1};
      if (Camera* camera = engine_->mainCamera()) viewport = camera->viewport;
      answer.word(shortest(viewport.x))
          .word(shortest(viewport.y))
          .word(shortest(viewport.w))
          .word(shortest(viewport.h));
    }
    return answer;
  }

  std::string textOf(const std::string& name) const {
    Widget& shown = widget(name);
    if (auto* label = dynamic_cast<Label*>(&shown)) return label->text();
    if (auto* button = dynamic_cast<Button*>(&shown)) return button->text;
    if (auto* toggle = dynamic_cast<Switch*>(&shown)) return toggle->text;
    fail(renderWord(name) + " has no text");
  }

  std::string pictureOf(const std::string& name) const {
    Widget& shown = widget(name);
    if (auto* image = dynamic_cast<Image*>(&shown)) return image->picture.name;
    if (auto* button = dynamic_cast<Button*>(&shown)) return button->picture.name;
    fail(renderWord(name) + " has no picture");
  }

  void print() {
    const auto& w = line_->words;
    constexpr const char* kForm =
        "print scene|fader|ad|viewport|log|calls|objects, or print text|field|store|button|image|"
        "visible NAME";
    if (w.size() < 2) usage(kForm);
    const std::string& kind = w[1];
    if (const QueryForm* form = queryForm(kind)) {
      if (w.size() != 2 + form->arguments) usage(kForm);
      out_ << query(kind, form->arguments > 0 ? w[2] : std::string()).text << '\n';
      return;
    }
    if (w.size() != 2) usage(kForm);
    if (kind == "log") {
      for (const auto& line : pendingLog())
        out_ << logAnswer(line).text << '\n';
      pendingLog_.clear();
    } else if (kind == "calls") {
      for (const auto& call : pendingCalls())
        out_ << call << '\n';
      pendingCalls_.clear();
    } else if (kind == "objects") {
      needScene();
      for (const auto& shown : engine_->objects()) {
        if (!shown->destroyed()) out_ << shown->name() << '\n';
      }
    } else {
      usage(kForm);
    }
  }

  void expect() {
    const auto& w = line_->words;
    if (w.size() < 2) notCommand();
    const std::string& kind = w[1];
    const std::vector<std::string> expected(w.begin() + 1, w.end());
    if (const QueryForm* form = queryForm(kind)) {
      // At least one word of answer after the names, or there is nothing to compare.
      if (w.size() < 3 + form->arguments) notCommand();
      Answer actual = query(kind, form->arguments > 0 ? w[2] : std::string());
      if (actual.words != expected) fail("expected " + line_->from(1) + ", got " + actual.text);
      return;
    }
    if (kind == "log") {
      if (w.size() != 3) notCommand();
      expectRecorded(pendingLog(), &Runner::logAnswer, expected, "no log lines");
    } else if ((kind == "vibrate" || kind == "quit") && w.size() == 2) {
      expectRecorded(pendingCalls(), &Runner::callAnswer, expected, "no device calls");
    } else if (kind == "mute" && w.size() == 3 && (w[2] == "true" || w[2] == "false")) {
      expectRecorded(pendingCalls(), &Runner::callAnswer, expected, "no device calls");
    } else if (kind == "open" && w.size() == 3) {
      expectRecorded(pendingCalls(), &Runner::callAnswer, expected, "no device calls");
    } else {
      notCommand();
    }
  }

  // Passes when a pending line matches, and consumes the lines up to it so that consecutive
  // expects check the order of events.
  void expectRecorded(std::deque<std::string>& pending, Answer (*render)(const std::string&),
                      const std::vector<std::string>& expected, const char* none) {
    for (std::size_t i = 0; i < pending.size(); ++i) {
      if (render(pending[i]).words == expected) {
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return;
      }
    }
    std::string got;
    for (const auto& line : pending)
      got += (got.empty() ? "" : "; ") + render(line).text;
    fail("expected " + line_->from(1) + ", got " + (got.empty() ? std::string(none) : got));
  }

  static Answer logAnswer(const std::string& line) {
    Answer answer;
    answer.word("log").quotedWord(line);
    return answer;
  }
  static Answer callAnswer(const std::string& call) {
    Answer answer;
    answer.rendered(call);
    return answer;
  }

  std::deque<std::string>& pendingLog() {
    for (auto& line : log_.takeLines())
      pendingLog_.push_back(std::move(line));
    return pendingLog_;
  }
  std::deque<std::string>& pendingCalls() {
    for (auto& call : device_.takeCalls())
      pendingCalls_.push_back(std::move(call));
    return pendingCalls_;
  }

  const RunnerOptions& options_;
  std::ostream& out_;
  MemoryLog& log_;
  HeadlessDevice& device_;
  SimulatedAds& ads_;
  Store& store_;
  Services services_;
  std::unique_ptr<Engine> engine_;
  const Line* line_ = nullptr;

  bool fingerDown_ = false;
  Vec2 finger_;
  bool backHeld_ = false;
  // Recorded lines not yet printed or consumed by an expect.
  std::deque<std::string> pendingLog_;
  std::deque<std::string> pendingCalls_;
};

}  // namespace

int runScenario(std::istream& script, std::ostream& out, std::ostream& err,
                const RunnerOptions& options) {
  MemoryLog log;
  auto note = [&log](std::string line) { log.write(std::move(line)); };
  HeadlessDevice device;
  SimulatedAds ads(note);
  SqliteStore store(options.storePath.empty() ? ":memory:" : options.storePath, note);
  if (options.seed) seedRandom(*options.seed);
  Runner runner(options, out, log, device, ads, store);

  auto stop = [&](long number, int status, const std::string& message) {
    out.flush();
    err << "line " << number << ": " << message << '\n';
    err.flush();
    return status;
  };

  std::string text;
  long number = 0;
  while (std::getline(script, text)) {
    ++number;
    Line line = split(text);
    if (line.words.empty() && line.error.empty()) continue;
    if (options.echo) out << "> " << line.source << '\n';
    try {
      if (!line.error.empty()) {
        throw Stop{kScenarioBadCommand, "not a command: " + line.source + " (" + line.error + ")"};
      }
      runner.execute(line);
    } catch (const Stop& stopped) {
      return stop(number, stopped.status, stopped.message);
    } catch (const std::exception& error) {
      return stop(number, kScenarioFailed, std::string("error: ") + error.what());
    } catch (...) {
      return stop(number, kScenarioFailed, "error: an exception that is not a std::exception");
    }
    out.flush();
  }
  if (script.bad()) return stop(number + 1, kScenarioFailed, "cannot read the script");
  out.flush();
  return kScenarioPassed;
}

}  // namespace platform
