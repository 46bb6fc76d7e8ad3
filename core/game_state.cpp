// Makes every field of the game state exist from process start, so the tools can read them all
// even where no screen of this build has used a twin yet.
#include "core/game_state.h"

namespace game_state_detail {

template struct AnswerState<"Touch_detect">;
template struct AnswerState<"Touch_detectX">;
template struct AnswerState<"Arcade_Touch_Detect">;
template struct QuestionCountState<"Result_display">;
template struct QuestionCountState<"Result_displayX">;
template struct RightAnswersState<"statistics_setter">;
template struct RightAnswersState<"statistics_Setter_4x">;
template struct RightAnswersState<"Arcaade_Statistics_Setter">;
template struct SelectedLevelState<"LevelProgress">;
template struct SelectedLevelState<"levelProgressX">;
template struct ChapterMarkerState<"chapterNumberHolder2">;
template struct ChapterMarkerState<"chapterNumberHolder3">;
template struct ChapterMarkerState<"chapterNumberHolder4">;

}  // namespace game_state_detail
