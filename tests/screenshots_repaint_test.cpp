// Frames painted only where they changed against the same frames painted whole, pixel for pixel,
// frame by frame: `dotpattern-sim --check-repaint` over a played level and every screenshot
// script, with the phone page's back button, in a letterbox and without motion.
#include "tests/screenshot_support.h"

namespace {

using namespace shots;

struct RepaintRun {
  const char* script;
  const char* options;
  const char* name;
};

class Repaint : public Screenshots, public ::testing::WithParamInterface<RepaintRun> {};

TEST_P(Repaint, EveryFramePaintedWhereItChangedIsTheWholeFrame) {
  const RepaintRun& run = GetParam();
  renderScript(run.script, std::string("--check-repaint ") + run.options,
               std::string("repaint-") + run.name);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, Repaint,
    ::testing::Values(
        // Level 1 of Normal played: right, wrong and timed-out answers, the result, a retry.
        RepaintRun{"../game/first_level", "", "first_level"},
        RepaintRun{"../game/first_level", "--phone --still", "first_level_phone_still"},
        RepaintRun{"questions", "", "questions"}, RepaintRun{"feedback", "", "feedback"},
        RepaintRun{"outcomes", "", "outcomes"}, RepaintRun{"phone", "--phone", "phone"},
        RepaintRun{"letterbox", "", "letterbox"}, RepaintRun{"results", "", "results"},
        RepaintRun{"interstitial", "", "interstitial"}, RepaintRun{"menus", "--phone", "menus"}),
    [](const ::testing::TestParamInfo<RepaintRun>& info) { return std::string(info.param.name); });

}  // namespace
