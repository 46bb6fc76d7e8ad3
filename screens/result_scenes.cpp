// The result screens of a classic or advanced level, and the arcade's screens around a run.
#include "levels/arcade_difficulty.h"
#include "play/game_script.h"
#include "play/question_cues.h"
#include "progress/arcade_scoring.h"
#include "progress/statistics_setter.h"
#include "screens/advertising.h"
#include "screens/kit_screen.h"
#include "screens/level_labels.h"
#include "screens/result_navigation.h"
#include "screens/scenes.h"

namespace screens {

using namespace kit;
using platform::Align;

namespace {

// The medal with the answers in order under it, the right and wrong answers, and the four ways
// on, "Next level" first among them; the same on both result screens, but for the components,
// numbered: the medal's statistics, the answer marks, the level number, retry, next, the levels,
// home, the ad's trigger.
constexpr Part answer(const char* name, float x) {
  return image(name, {x, 490, 90, 90}, "answerWrong", "answer-wrong", "Wrong");
}
constexpr Part kLevelResultParts[] = {
    // "Level 7" as one phrase: the word ends where the number begins.
    label("LevelCaption", {140, 60, 250, 90}, "Level", 60, Align::Right),
    withSlot(label("LevelNumber", {402, 60, 220, 90}, "", 60, Align::Left, kHeading), 2),
    label("RightCaption", {100, 590, 240, 46}, "Right", 36),
    label("RightCnt", {100, 632, 240, 100}, "", 80),
    label("WrongCaption", {380, 590, 240, 46}, "Wrong", 36),
    label("WrongCnt", {380, 632, 240, 100}, "", 80),
    // The medal object comes after the two count labels it fills in; a new best is written under
    // it, clear of the marks.
    withSlot(image("Medal", {230, 160, 260, 260}, "default", ""), 0),
    answer("Answer1", 205),
    answer("Answer2", 315),
    answer("Answer3", 425),
    withSlot(behaviour("AnswerMarks", nullptr), 1),
    withSlot(button("Retry_btn", {60, 770, 290, kMinButtonSide}, "Retry", nullptr), 3),
    withSlot(primary(button("Next_btn", {370, 770, 290, kMinButtonSide}, "Next level", nullptr)),
             4),
    withSlot(button("Chapter_btn", {60, 934, 290, kMinButtonSide}, "Levels", nullptr), 5),
    withSlot(button("Home_btn", {370, 934, 290, kMinButtonSide}, "Home", nullptr), 6),
    withSlot(behaviour("AdTrigger", nullptr), 7),
};
constexpr Said kLevelResultArrival[] = {{"LevelNumber", "Level ", " result"},
                                        {"RightCnt", "", " right"},
                                        {"WrongCnt", "", " wrong"},
                                        {"Medal"}};
// "Level 7" is the screen's heading; each count is read with its caption.
constexpr ReadAs kLevelResultNames[] = {together("LevelCaption", "LevelNumber"),
                                        together("RightCaption", "RightCnt"),
                                        together("WrongCaption", "WrongCnt")};

// A difficulty's best score, shown in the high-score table's label of that difficulty.
template <platform::Label* highScoresetting::highScoreSetter::*area>
void showsBest(platform::Scene& scene, platform::Object& score) {
  for (const auto& object : scene.objects()) {
    if (auto* table = object->get<highScoresetting::highScoreSetter>())
      table->*area = score.label();
  }
}
// A difficulty's button and its best score beside it.
constexpr Part difficulty(const char* name, const char* text, float y) {
  return button(name, {60, y, 390, kMinButtonSide}, text,
                addComponent<Arcade_difficulty_time_Setter>);
}
constexpr Part best(const char* name, float y, AddComponent shows) {
  return with(label(name, {470, y + 32, 210, 80}, "0", 48), shows);
}

constexpr Part kArcadeDifficultyParts[] = {
    title("Arcade"),
    label("Rules", {40, 236, 640, 100},
          "60 seconds, as many patterns as you can.\nOne wrong dot ends the run.", 30),
    label("BestCaption", {470, 346, 210, 50}, "Best", 32),
    behaviour("HighScores", addComponent<highScoresetting::highScoreSetter>),
    difficulty("easy", "Easy", 400),
    best("EasyScore", 400, showsBest<&highScoresetting::highScoreSetter::easyscoreArea>),
    difficulty("medium", "Medium", 570),
    best("MediumScore", 570, showsBest<&highScoresetting::highScoreSetter::mediumscoreArea>),
    difficulty("hard", "Hard", 740),
    best("HardScore", 740, showsBest<&highScoresetting::highScoreSetter::hardscoreArea>),
};
// Each difficulty is read with its best score, under the one caption of the column.
constexpr ReadAs kArcadeDifficultyNames[] = {{"easy", "easy", "", "EasyScore", ", best "},
                                             {"medium", "medium", "", "MediumScore", ", best "},
                                             {"hard", "hard", "", "HardScore", ", best "},
                                             {"BestCaption"}};

constexpr Part kArcadeResultParts[] = {
    title("Run over"),
    with(label("RunEnd", {40, 236, 640, 60}, "", 34), addComponent<play::RunEndReason>),
    label("ScoreCaption", {160, 320, 400, 56}, "Score", 40),
    // A new best is written under the score, clear of "Best" below it.
    with(label("Score", {160, 376, 400, 130}, "", 110),
         addComponent<arcadestatistics::Arcaade_Statistics_Setter>),
    label("BestCaption", {160, 590, 400, 50}, "Best", 34),
    with(label("HighScore", {160, 640, 400, 80}, "", 60), addComponent<arcade_High_Score>),
    primary(button("Retry_btn", {160, 760, 400, kMinButtonSide}, "Play again",
                   addComponent<Arcaderetry>)),
    button("Difficulty_btn", {160, 920, 400, kMinButtonSide}, "Difficulty",
           addComponent<Arcade_result_back_to_Score>),
    button("Home_btn", {160, 1080, 400, kMinButtonSide}, "Home",
           addComponent<Arcade_result_back_to_Home>),
    behaviour("GameOver", addComponent<GameScript>),
    behaviour("GameOverAd", addComponent<AdScript>),
};
// After the title: the run's score, and the best.
constexpr Said kArcadeResultArrival[] = {{"Score", "score ", "", true}, {"HighScore", "best "}};
constexpr ReadAs kArcadeResultNames[] = {together("ScoreCaption", "Score"),
                                         together("BestCaption", "HighScore")};

}  // namespace

constexpr Screen kClassicResultScreen{
    .parts = kLevelResultParts,
    .arrival = kLevelResultArrival,
    .names = kLevelResultNames,
    .slots = {addComponent<statistics::statistics_setter>,
              addComponent<play::AnswerMarks<statistics::statistics_setterState>>,
              addComponent<display_level_number>, addComponent<retry>, addComponent<nextLevel>,
              addComponent<reslut_TO_ChapterScreens>, addComponent<result_to_home>,
              addComponent<showAd>}};

constexpr Screen kAdvancedResultScreen{
    .parts = kLevelResultParts,
    .arrival = kLevelResultArrival,
    .names = kLevelResultNames,
    .slots = {addComponent<statisticsx::statistics_Setter_4x>,
              addComponent<play::AnswerMarks<statisticsx::statistics_Setter_4xState>>,
              addComponent<Display_level_numberX>, addComponent<retryX>, addComponent<nextLevelX>,
              addComponent<Resultx_to_ChapterScreen>, addComponent<resultX_to_home>,
              addComponent<displayAd>}};

constexpr Screen kArcadeDifficultyScreen{.parts = kArcadeDifficultyParts,
                                         .names = kArcadeDifficultyNames};

constexpr Screen kArcadeResultScreen{
    .parts = kArcadeResultParts, .arrival = kArcadeResultArrival, .names = kArcadeResultNames};

}  // namespace screens
