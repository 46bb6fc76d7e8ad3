// Frames painted only where they changed against the same frames painted whole, pixel for pixel,
// frame by frame: `dotpattern-sim --check-repaint` over every screenshot script and a played
// level, with the phone page's back button, in a letterbox and without motion.
#include "tests/screenshot_support.h"

namespace {

using namespace shots;

TEST_F(Screenshots, EveryFramePaintedWhereItChangedIsTheWholeFrame) {
  const struct {
    const char* script;
    const char* options;
  } runs[] = {
      // Level 1 of Normal played: right, wrong and timed-out answers, the result, a retry.
      {"../game/first_level", ""},
      {"../game/first_level", "--phone --still"},
      {"questions", ""},
      {"feedback", ""},
      {"outcomes", ""},
      {"phone", "--phone"},
      {"letterbox", ""},
      {"results", ""},
      {"interstitial", ""},
      {"menus", "--phone"},
  };
  int n = 0;
  for (const auto& run : runs) {
    SCOPED_TRACE(std::string(run.script) + " " + run.options);
    renderScript(run.script, std::string("--check-repaint ") + run.options,
                 "repaint" + std::to_string(++n));
  }
}

}  // namespace
