// The dot taken last, found by the marks the game puts on the dots it judges.
#include "hosts/common/dot_echo.h"

#include "platform/object.h"

namespace hosts {

using namespace platform;

std::string DotEcho::step(const Engine& engine) {
  const ScreenDescription& screen = engine.description();
  int latest = 0;
  int latestStep = -1;
  for (std::size_t i = 0; i < screen.dots.size() && i < seen_.size(); ++i) {
    const Object* object = engine.find(screen.dots[i]);
    const Widget* widget = object ? object->widget() : nullptr;
    if (!widget) continue;
    const Feedback& now = widget->feedback;
    Seen& seen = seen_[i];
    bool changed = seen.dot != widget || seen.mark != now.mark || seen.at != now.markedAt ||
                   seen.step != now.step;
    seen = {widget, now.mark, now.markedAt, now.step};
    // A dot the game took is marked as drawn, wrong, or the last of a right answer.
    bool taken = now.mark == Feedback::Mark::Entered || now.mark == Feedback::Mark::Wrong ||
                 now.mark == Feedback::Mark::Right;
    if (changed && taken && (latest == 0 || now.step > latestStep)) {
      latest = static_cast<int>(i) + 1;
      latestStep = now.step;
    }
  }
  if (latest == 0) return {};
  return screen.dotName(latest);
}

}  // namespace hosts
