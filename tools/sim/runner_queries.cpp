// The scenario runner's questions: objects by name, the queries, print, and expect.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "platform/camera.h"
#include "platform/fader.h"
#include "platform/format.h"
#include "platform/game_field.h"
#include "platform/widgets.h"
#include "tools/sim/runner.h"

namespace sim {

using namespace platform;
namespace {

// The queries an expect can check by re-running them, with how many names each takes.
struct QueryForm {
  std::string_view name;
  std::size_t arguments;
};
constexpr QueryForm kQueries[] = {{"scene", 0}, {"fader", 0},   {"text", 1},  {"field", 1},
                                  {"store", 1}, {"button", 1},  {"image", 1}, {"visible", 1},
                                  {"ad", 0},    {"viewport", 0}};

// Gives null for words such as `log` and `calls`, which print and expect then handle as something
// other than a query.
const QueryForm* queryForm(std::string_view name) {
  for (const QueryForm& form : kQueries) {
    if (form.name == name) return &form;
  }
  return nullptr;
}

// The device calls an expect can wait for, as a script writes them: `vibrate`, `quit`,
// `mute true|false`, `open LINK`.
bool isDeviceCallForm(const std::vector<std::string>& w) {
  // w[0] is the verb itself, so the call's name is w[1] and `mute true` counts as three words.
  const std::string& call = w[1];
  if (call == "vibrate" || call == "quit") return w.size() == 2;
  if (call == "mute") return w.size() == 3 && (w[2] == "true" || w[2] == "false");
  if (call == "open") return w.size() == 3;
  return false;
}

}  // namespace

// --- Objects of the current scene ---

Object& Runner::object(const std::string& name) const {
  // The scene check comes first because engine_ is null until a start, and the next line uses it.
  needScene();
  Object* found = engine_->find(name);
  if (found == nullptr) fail("no object " + renderWord(name));
  return *found;
}

Widget& Runner::widget(const std::string& name) const {
  Widget* found = object(name).widget();
  if (found == nullptr) fail(renderWord(name) + " has no widget");
  return *found;
}

// Turns a point of the engine's pixels into one for the host input. It works on a copy of the
// letterbox, so asking for a position leaves the host frame's own as it was.
Vec2 Runner::onScreen(Vec2 pixels) const {
  // The letterbox as the next frame follows it: the screen may have changed size since the last.
  hosts::Letterbox shown = hostFrame_->letterbox();
  shown.follow(*engine_);
  return shown.toSurface(pixels);
}

// Two steps: the rectangle's centre goes from design units to the engine's pixels, then through
// the letterbox to the screen, where the finger's events are posted.
Vec2 Runner::centre(const std::string& name) const {
  return onScreen(engine_->designToScreen(widget(name).rect.centre()));
}

// --- Queries ---

Answer Runner::query(std::string_view kind, const std::string& name) {
  // The answer opens with the query's own words, because an expect compares everything after its
  // verb: `expect text Title Hello` is held against the words text, Title, Hello.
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
    // Fields, like the store and the ad, are asked without needScene, so these queries also work
    // before the first start.
    const FieldBase* field = game_state::find(name);
    if (field == nullptr) fail("no field " + renderWord(name));
    // The description is split into words by rendered(), so an expect has to give each of its
    // words and not just the first.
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
    // Two words, the state and the count, as in `ad shown 1`. An `expect ad shown` without the
    // count does not match.
    answer.word(ads_.covering() ? "shown" : "none").word(std::to_string(ads_.shownCount()));
  } else if (kind == "viewport") {
    needScene();
    // Without a main camera the answer is this full rectangle, not a failure.
    Rect viewport{0, 0, 1, 1};
    if (Camera* camera = engine_->mainCamera()) viewport = camera->viewport;
    answer.word(shortest(viewport.x))
        .word(shortest(viewport.y))
        .word(shortest(viewport.w))
        .word(shortest(viewport.h));
  }
  return answer;
}

std::string Runner::textOf(const std::string& name) const {
  Widget& shown = widget(name);
  if (auto* label = widgetAs<Label>(&shown)) return label->text();
  if (auto* button = widgetAs<Button>(&shown)) return button->text;
  if (auto* toggle = widgetAs<Switch>(&shown)) return toggle->text;
  // fail() throws and is marked noreturn, so no return is needed here or at the end of pictureOf.
  fail(renderWord(name) + " has no text");
}

std::string Runner::pictureOf(const std::string& name) const {
  Widget& shown = widget(name);
  if (auto* image = widgetAs<Image>(&shown)) return std::string(image->picture.name);
  if (auto* button = widgetAs<Button>(&shown)) return std::string(button->picture.name);
  fail(renderWord(name) + " has no picture");
}

void Runner::printCommand(const Words& w) {
  const std::string& kind = w[1];
  if (const QueryForm* form = queryForm(kind)) {
    // The count must be exact: `print text Title` is three words, 2 + 1, while `print scene Home`
    // has one too many and is refused with the usage.
    if (w.size() != 2 + form->arguments) usage();
    out_ << query(kind, form->arguments > 0 ? w[2] : std::string()).text << '\n';
    return;
  }
  if (w.size() != 2) usage();
  if (kind == "log") {
    printRecorded(log_.pending(), &logAnswer);
  } else if (kind == "calls") {
    printRecorded(device_.pendingCalls(), &callAnswer);
  } else if (kind == "objects") {
    needScene();
    for (const auto& shown : engine_->objects()) {
      // The engine's list can still hold objects already marked destroyed; a script should not see
      // them.
      if (!shown->destroyed()) out_ << shown->name() << '\n';
    }
  } else {
    usage();
  }
}

void Runner::expectCommand(const Words& w) {
  const std::string& kind = w[1];
  // Drops the verb, so that the words line up with those of an Answer, which begin with the query
  // or event name.
  const Words expected(w.begin() + 1, w.end());
  if (const QueryForm* form = queryForm(kind)) {
    // At least one word of answer after the names, or there is nothing to compare.
    if (w.size() < 3 + form->arguments) notCommand();
    Answer actual = query(kind, form->arguments > 0 ? w[2] : std::string());
    // Words are compared, but the message shows the script's own line and the answer's text,
    // quoting included.
    if (actual.words != expected) fail("expected " + line_->from(1) + ", got " + actual.text);
    return;
  }
  if (kind == "log") {
    // A log line is compared as one word, so a line with spaces in it must be quoted in the
    // script.
    if (w.size() != 3) notCommand();
    expectRecorded(log_.pending(), &logAnswer, expected, "no log lines");
  } else if (isDeviceCallForm(w)) {
    expectRecorded(device_.pendingCalls(), &callAnswer, expected, "no device calls");
  } else {
    notCommand();
  }
}

namespace {

// Said where lines went missing, as a comment line of the language so that it never reads as one
// of them.
std::string droppedNote(std::size_t dropped) {
  return "# " + std::to_string(dropped) + " earlier lines dropped: the runner keeps the latest " +
         std::to_string(hosts::headless::RecordedLines::kKept) + " not yet printed";
}

}  // namespace

void Runner::printRecorded(hosts::headless::RecordedLines& pending,
                           Answer (*render)(const std::string&)) {
  // Lines that were dropped are older than those kept, so the note goes ahead of them.
  if (pending.dropped() > 0) out_ << droppedNote(pending.dropped()) << '\n';
  for (const auto& line : pending.lines())
    out_ << render(line).text << '\n';
  // Printing consumes: a later print or expect sees only what is recorded after this.
  pending.clear();
}

// Passes when a pending line matches, and consumes the lines up to it so that consecutive
// expects check the order of events.
void Runner::expectRecorded(hosts::headless::RecordedLines& pending,
                            Answer (*render)(const std::string&), const Words& expected,
                            const char* none) {
  // A reference to the recorder's own queue, so the erase below really consumes the lines.
  std::deque<std::string>& lines = pending.lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The whole line must match word for word; part of a log line is not enough.
    if (render(lines[i]).words == expected) {
      // The + 1 takes the matching line too. With a, b, c pending, expecting b matches at i = 1,
      // erases a and b and leaves c, so an expect of a after that fails.
      lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      // Whatever was dropped came before the match, so later messages need not mention it.
      pending.forgetDropped();
      return;
    }
  }
  // Without a match nothing is consumed, and the message lists the pending lines so the reader
  // sees what came instead.
  std::string got = pending.dropped() > 0 ? droppedNote(pending.dropped()) : "";
  for (const auto& line : lines)
    got += (got.empty() ? "" : "; ") + render(line).text;
  // `none` is used only when nothing is pending and nothing was dropped.
  fail("expected " + line_->from(1) + ", got " + (got.empty() ? std::string(none) : got));
}

}  // namespace sim
