// The result screens of a classic or advanced level, and the arcade's screens around a run.
#include <string>

#include "levels/arcade_difficulty.h"
#include "play/game_script.h"
#include "play/question_cues.h"
#include "progress/arcade_scoring.h"
#include "progress/statistics_setter.h"
#include "screens/advertising.h"
#include "screens/level_labels.h"
#include "screens/result_navigation.h"
#include "screens/scene_kit.h"
#include "screens/scenes.h"

namespace screens {

using namespace kit;

namespace {

// What sets one result screen apart from the other: the components its objects carry, each
// added by a plain function, so that the one builder below serves both screens.
using AddComponent = void (*)(platform::Object&);
template <class T>
void addComponent(platform::Object& object) {
  object.add<T>();
}

struct LevelResultParts {
  AddComponent stats, answers, levelLabel, retry, next, chapter, home, adTrigger;
};

platform::Object& addResultButton(platform::Scene& scene, const std::string& name,
                                  platform::Rect rect, const std::string& text, AddComponent add) {
  auto& object = scene.add(name);
  object.makeButton(rect, text);
  add(object);
  return object;
}

// The medal with the answers in order under it, the right and wrong answers, and the four ways
// on, "Next level" first among them; the same on both result screens.
void buildLevelResult(platform::Scene& scene, const LevelResultParts& parts) {
  addCameraAndMusic(scene);
  // "Level 7" as one phrase: the word ends where the number begins.
  addLabel(scene, "LevelCaption", {140, 60, 250, 90}, "Level", 60).align = platform::Align::Right;
  auto& level = scene.add("LevelNumber");
  auto& number = level.makeLabel({402, 60, 220, 90});
  number.size = 60;
  number.align = platform::Align::Left;
  number.role = platform::Role::Heading;
  parts.levelLabel(level);
  addLabel(scene, "RightCaption", {100, 590, 240, 46}, "Right", 36);
  addLabel(scene, "RightCnt", {100, 632, 240, 100}, "", 80);
  addLabel(scene, "WrongCaption", {380, 590, 240, 46}, "Wrong", 36);
  addLabel(scene, "WrongCnt", {380, 632, 240, 100}, "", 80);
  // The medal object comes after the two count labels it fills in; a new best is written under
  // it, clear of the marks.
  auto& medal = scene.add("Medal");
  medal.makeImage({230, 160, 260, 260});
  parts.stats(medal);
  for (int question = 1; question <= 3; ++question) {
    scene.add("Answer" + std::to_string(question))
        .makeImage({95.0f + 110 * static_cast<float>(question), 490, 90, 90},
                   {"answerWrong", "answer-wrong", "Wrong"});
  }
  parts.answers(scene.add("AnswerMarks"));
  addResultButton(scene, "Retry_btn", {60, 770, 290, kMinButtonSide}, "Retry", parts.retry);
  addResultButton(scene, "Next_btn", {370, 770, 290, kMinButtonSide}, "Next level", parts.next)
      .button()
      ->feedback.primary = true;
  scene.description().primary = "Next_btn";
  addResultButton(scene, "Chapter_btn", {60, 934, 290, kMinButtonSide}, "Levels", parts.chapter);
  addResultButton(scene, "Home_btn", {370, 934, 290, kMinButtonSide}, "Home", parts.home);
  parts.adTrigger(scene.add("AdTrigger"));
  scene.description().arrival = {{level.name(), "Level ", " result"},
                                 {"RightCnt", "", " right"},
                                 {"WrongCnt", "", " wrong"},
                                 {medal.name()}};
  // "Level 7" is the screen's heading; each count is read with its caption.
  readTogether(scene, "LevelCaption", level.name());
  readTogether(scene, "RightCaption", "RightCnt");
  readTogether(scene, "WrongCaption", "WrongCnt");
}

}  // namespace

void buildClassicResult(platform::Scene& scene) {
  buildLevelResult(scene, {addComponent<statistics::statistics_setter>,
                           addComponent<play::AnswerMarks<statistics::statistics_setterState>>,
                           addComponent<display_level_number>, addComponent<retry>,
                           addComponent<nextLevel>, addComponent<reslut_TO_ChapterScreens>,
                           addComponent<result_to_home>, addComponent<showAd>});
}

void buildAdvancedResult(platform::Scene& scene) {
  buildLevelResult(scene, {addComponent<statisticsx::statistics_Setter_4x>,
                           addComponent<play::AnswerMarks<statisticsx::statistics_Setter_4xState>>,
                           addComponent<Display_level_numberX>, addComponent<retryX>,
                           addComponent<nextLevelX>, addComponent<Resultx_to_ChapterScreen>,
                           addComponent<resultX_to_home>, addComponent<displayAd>});
}

void buildArcadeDifficulty(platform::Scene& scene) {
  addCameraAndMusic(scene);
  addTitle(scene, "Arcade");
  addLabel(scene, "Rules", {40, 236, 640, 100},
           "60 seconds, as many patterns as you can.\nOne wrong dot ends the run.", 30);
  addLabel(scene, "BestCaption", {470, 346, 210, 50}, "Best", 32);
  auto& table = addBehaviour<highScoresetting::highScoreSetter>(scene, "HighScores");
  struct Row {
    const char* button;
    const char* text;
    const char* score;
    platform::Label** area;
  };
  const Row rows[] = {{"easy", "Easy", "EasyScore", &table.easyscoreArea},
                      {"medium", "Medium", "MediumScore", &table.mediumscoreArea},
                      {"hard", "Hard", "HardScore", &table.hardscoreArea}};
  float y = 400;
  for (const Row& row : rows) {
    addButton<Arcade_difficulty_time_Setter>(scene, row.button, {60, y, 390, kMinButtonSide},
                                             row.text);
    *row.area = &addLabel(scene, row.score, {470, y + 32, 210, 80}, "0", 48);
    // Each difficulty is read with its best score, under the one caption of the column.
    scene.description().names.push_back({row.button, {{row.button}, {row.score, ", best "}}});
    y += 170;
  }
  scene.description().names.push_back({"BestCaption", {}});
}

void buildArcadeResult(platform::Scene& scene) {
  addCameraAndMusic(scene);
  addTitle(scene, "Run over");
  auto& reason = scene.add("RunEnd");
  reason.makeLabel({40, 236, 640, 60}).size = 34;
  reason.add<play::RunEndReason>();
  addLabel(scene, "ScoreCaption", {160, 320, 400, 56}, "Score", 40);
  // A new best is written under the score, clear of "Best" below it.
  auto& score = scene.add("Score");
  score.makeLabel({160, 376, 400, 130}).size = 110;
  score.add<arcadestatistics::Arcaade_Statistics_Setter>();
  addLabel(scene, "BestCaption", {160, 590, 400, 50}, "Best", 34);
  auto& best = scene.add("HighScore");
  best.makeLabel({160, 640, 400, 80}).size = 60;
  best.add<arcade_High_Score>();
  addPrimaryButton<Arcaderetry>(scene, "Retry_btn", {160, 760, 400, kMinButtonSide}, "Play again");
  addButton<Arcade_result_back_to_Score>(scene, "Difficulty_btn", {160, 920, 400, kMinButtonSide},
                                         "Difficulty");
  addButton<Arcade_result_back_to_Home>(scene, "Home_btn", {160, 1080, 400, kMinButtonSide},
                                        "Home");
  addBehaviour<GameScript>(scene, "GameOver");
  addBehaviour<AdScript>(scene, "GameOverAd");
  // After the title: the run's score, and the best.
  scene.description().arrival.push_back({score.name(), "score ", "", true});
  scene.description().arrival.push_back({best.name(), "best "});
  readTogether(scene, "ScoreCaption", score.name());
  readTogether(scene, "BestCaption", best.name());
}

}  // namespace screens
