// The game state: every class-level field that lives as long as the process, in the state of
// its owner class. Each owner class inherits its state, so `Program::SIZE` is the field itself.
#pragma once

#include <array>
#include <string>

#include "core/rules.h"
#include "platform/game_field.h"
#include "platform/shared.h"
#include "platform/widgets.h"

class BGSoundScript;
class Admob;

namespace game_state_detail {

// A class name as a template argument, so twins of one shape get fields of their own.
template <std::size_t N>
struct OwnerName {
  constexpr OwnerName(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i)
      value[i] = text[i];
  }
  char value[N];
};

// "Owner.field", joined at compile time.
template <OwnerName Owner, OwnerName Field>
inline constexpr auto kFieldName = [] {
  std::array<char, sizeof(Owner.value) + sizeof(Field.value)> name{};
  std::size_t at = 0;
  for (std::size_t i = 0; i + 1 < sizeof(Owner.value); ++i)
    name[at++] = Owner.value[i];
  name[at++] = '.';
  for (std::size_t i = 0; i + 1 < sizeof(Field.value); ++i)
    name[at++] = Field.value[i];
  return name;
}();

template <OwnerName Owner, OwnerName Field>
constexpr const char* fieldName() {
  return kFieldName<Owner, Field>.data();
}

// The answer flags and arrays each of the three dot variants owns.
template <OwnerName Owner>
struct AnswerState {
  static inline platform::Field<bool> done{fieldName<Owner, "done">(), false};
  static inline platform::Field<bool> judjement{fieldName<Owner, "judjement">(), true};
  static inline platform::Field<platform::IntArray> originalArray{
      fieldName<Owner, "originalArray">(), nullptr};
  static inline platform::Field<platform::IntArray> presentArray{fieldName<Owner, "presentArray">(),
                                                                 nullptr};
  static inline platform::Field<int> index{fieldName<Owner, "index">(), 0};
  static inline platform::Field<bool> input_enabled{fieldName<Owner, "input_enabled">(), false};
  static inline platform::Field<bool> oneButtonTouched{fieldName<Owner, "oneButtonTouched">(),
                                                       false};
  // The question on the screen in play has been left, by a lift or the back key, and the fader
  // took that fade: its dots take no more entries while the screen fades out.
  static inline platform::Field<bool> closed{fieldName<Owner, "closed">(), false};
};

// The number of the question the next question screen generates.
template <OwnerName Owner>
struct QuestionCountState {
  static inline platform::Field<int> questionCount{fieldName<Owner, "questionCount">(), 1};
};

// Right answers of the level or run in play.
template <OwnerName Owner>
struct RightAnswersState {
  static inline platform::Field<int> correctAnswerCount{fieldName<Owner, "correctAnswerCount">(),
                                                        0};
};

template <OwnerName Owner>
struct SelectedLevelState {
  static inline platform::Field<int> selectedLevel{fieldName<Owner, "selectedLevel">(), 0};
};

template <OwnerName Owner>
struct ChapterMarkerState {
  static inline platform::Field<int> chapterNumber{fieldName<Owner, "chapterNumber">(), 0};
};

}  // namespace game_state_detail

namespace PatternGameNumberGenerator {
struct ProgramState {
  static inline platform::Field<int> computeDebugNumber{"Program.computeDebugNumber", 0};
  static inline platform::Field<platform::IntArray> finalArray{"Program.finalArray", nullptr};
  static inline platform::Field<std::string> final_num{"Program.final_num", ""};
  static inline platform::Field<int> loopCount{"Program.loopCount", 0};
  static inline platform::Field<int> SIZE{"Program.SIZE", 5};
  static inline platform::Field<int> MAX{"Program.MAX", 9};
  static inline platform::Field<int> fqs{"Program.fqs", 0};
  static inline platform::Field<int> sqs{"Program.sqs", 0};
  static inline platform::Field<int> tqs{"Program.tqs", 0};
  static inline platform::Field<float> disappearTime{"Program.disappearTime", 0};
  static inline platform::Field<std::string> str{"Program.str", ""};
  static inline platform::Field<std::string> final_num1{"Program.final_num1", ""};
};
}  // namespace PatternGameNumberGenerator

namespace PatternNumberGenerator4x {
struct ProgramxState {
  static inline platform::Field<int> loopCount{"Programx.loopCount", 0};
  static inline platform::Field<int> SIZE{"Programx.SIZE", 12};
  static inline platform::Field<int> MAX{"Programx.MAX", 16};
  static inline platform::Field<std::string> final_num{"Programx.final_num", ""};
  static inline platform::Field<platform::IntArray> finalArray{"Programx.finalArray", nullptr};
  static inline platform::Field<int> fqs{"Programx.fqs", 0};
  static inline platform::Field<int> sqs{"Programx.sqs", 0};
  static inline platform::Field<int> tqs{"Programx.tqs", 0};
};
}  // namespace PatternNumberGenerator4x

namespace arcadePatternNumberGenerator {
struct Arcade_ProgramState {
  static inline platform::Field<platform::IntArray> finalArray{"Arcade_Program.finalArray",
                                                               nullptr};
  static inline platform::Field<std::string> final_num{"Arcade_Program.final_num", ""};
  static inline platform::Field<int> loopCount{"Arcade_Program.loopCount", 0};
  static inline platform::Field<int> SIZE{"Arcade_Program.SIZE", 5};
  static inline platform::Field<int> MAX{"Arcade_Program.MAX", 9};
  static inline platform::Field<int> minsize{"Arcade_Program.minsize", 0};
  static inline platform::Field<int> maxsize{"Arcade_Program.maxsize", 0};
};
}  // namespace arcadePatternNumberGenerator

namespace clock_counter {
struct CountdownScriptState {
  static inline platform::Field<float> mainTimer{"CountdownScript.mainTimer", 0};
  static inline platform::Field<float> timer{"CountdownScript.timer", 0};
  static inline platform::Field<bool> canCount{"CountdownScript.canCount", true};
};
}  // namespace clock_counter

namespace arcadecountdown {
struct Arcade_Countdown_ScriptState {
  static inline platform::Field<float> mainTimer{"Arcade_Countdown_Script.mainTimer", 0};
  static inline platform::Field<bool> canCount{"Arcade_Countdown_Script.canCount", true};
  static inline platform::Field<float> curenttime{"Arcade_Countdown_Script.curenttime",
                                                  core::kArcadeRunSeconds};
};
}  // namespace arcadecountdown

namespace detect_touch {
using Touch_detectState = game_state_detail::AnswerState<"Touch_detect">;
}
namespace detectTouchx {
using Touch_detectXState = game_state_detail::AnswerState<"Touch_detectX">;
}
namespace arcadedetecttouch {
using Arcade_Touch_DetectState = game_state_detail::AnswerState<"Arcade_Touch_Detect">;
}

namespace display_Result {
using Result_displayState = game_state_detail::QuestionCountState<"Result_display">;
}
namespace resultDisplayX {
using Result_displayXState = game_state_detail::QuestionCountState<"Result_displayX">;
}

struct GameScriptState {
  static inline platform::Field<bool> isGameOver{"GameScript.isGameOver", false};
};

struct question_Count_debugState {
  static inline platform::Field<platform::Weak<platform::Label>> debugQuestionCount{
      "question_Count_debug.debugQuestionCount", {}};
};

namespace statistics {
using statistics_setterState = game_state_detail::RightAnswersState<"statistics_setter">;
}
namespace statisticsx {
using statistics_Setter_4xState = game_state_detail::RightAnswersState<"statistics_Setter_4x">;
}
namespace arcadestatistics {
using Arcaade_Statistics_SetterState =
    game_state_detail::RightAnswersState<"Arcaade_Statistics_Setter">;
}

namespace level_Progress {
using LevelProgressState = game_state_detail::SelectedLevelState<"LevelProgress">;
}
namespace levelProgressX {
using levelProgressXState = game_state_detail::SelectedLevelState<"levelProgressX">;
}

namespace highScoresetting {
struct highScoreSetterState {
  static inline platform::Field<int> selectedDifficulty{"highScoreSetter.selectedDifficulty", 0};
};
}  // namespace highScoresetting

namespace chapterNumber2 {
using chapterNumberHolder2State = game_state_detail::ChapterMarkerState<"chapterNumberHolder2">;
}
namespace chapterNumber3 {
using chapterNumberHolder3State = game_state_detail::ChapterMarkerState<"chapterNumberHolder3">;
}
namespace chapterNumber4 {
using chapterNumberHolder4State = game_state_detail::ChapterMarkerState<"chapterNumberHolder4">;
}
namespace chapterNUmber4x2 {
struct chapterNumberHolder4x2State {
  static inline platform::Field<int> chapterNumber4x{"chapterNumberHolder4x2.chapterNumber4x", 0};
};
}  // namespace chapterNUmber4x2

struct FindAudioSourceState {
  static inline platform::Field<bool> muted{"FindAudioSource.muted", false};
};

struct BGSoundScriptState {
  static inline platform::Field<platform::Weak<BGSoundScript>> instance{"BGSoundScript.instance",
                                                                        {}};
};

// The ad holder is held, not watched: later screens show its interstitial after its own is gone.
struct AdmobState {
  static inline platform::Field<platform::Shared<Admob>> C1{"Admob.C1", nullptr};
};
