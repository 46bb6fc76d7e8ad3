// The result screens of a classic or advanced level, and the arcade's screens around a run.
#include "levels/arcade_difficulty.h"
#include "play/game_script.h"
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

// The medal, right and wrong answers, and the four ways on; the same on both result screens.
template <class Stats, class LevelLabel, class Retry, class Next, class Chapter, class Home,
          class AdTrigger>
void buildLevelResult(platform::Scene& scene) {
  addCameraAndMusic(scene);
  addLabel(scene, "LevelCaption", {160, 70, 220, 90}, "Level", 60).align = platform::Align::Right;
  auto& level = scene.add("LevelNumber");
  auto& levelLabel = level.makeLabel({400, 70, 160, 90});
  levelLabel.size = 60;
  levelLabel.role = platform::Role::Heading;
  level.add<LevelLabel>();
  addLabel(scene, "RightCaption", {100, 560, 240, 50}, "Right", 36);
  addLabel(scene, "RightCnt", {100, 610, 240, 100}, "", 80);
  addLabel(scene, "WrongCaption", {380, 560, 240, 50}, "Wrong", 36);
  addLabel(scene, "WrongCnt", {380, 610, 240, 100}, "", 80);
  // The medal object comes after the two count labels it fills in.
  auto& medal = scene.add("Medal");
  medal.makeImage({210, 190, 300, 330});
  medal.add<Stats>();
  addButton<Retry>(scene, "Retry_btn", {60, 770, 290, kMinButtonSide}, "Retry");
  addButton<Next>(scene, "Next_btn", {370, 770, 290, kMinButtonSide}, "Next level");
  addButton<Chapter>(scene, "Chapter_btn", {60, 934, 290, kMinButtonSide}, "Levels");
  addButton<Home>(scene, "Home_btn", {370, 934, 290, kMinButtonSide}, "Home");
  addBehaviour<AdTrigger>(scene, "AdTrigger");
  scene.description().arrival = {{level.name(), "Level ", " result"},
                                 {"RightCnt", "", " right"},
                                 {"WrongCnt", "", " wrong"},
                                 {medal.name()}};
  // "Level 7" is the screen's heading; each count is read with its caption.
  readTogether(scene, "LevelCaption", level.name());
  readTogether(scene, "RightCaption", "RightCnt");
  readTogether(scene, "WrongCaption", "WrongCnt");
  scene.description().primary = "Next_btn";
}

}  // namespace

void buildClassicResult(platform::Scene& scene) {
  buildLevelResult<statistics::statistics_setter, display_level_number, retry, nextLevel,
                   reslut_TO_ChapterScreens, result_to_home, showAd>(scene);
}

void buildAdvancedResult(platform::Scene& scene) {
  buildLevelResult<statisticsx::statistics_Setter_4x, Display_level_numberX, retryX, nextLevelX,
                   Resultx_to_ChapterScreen, resultX_to_home, displayAd>(scene);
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
  addLabel(scene, "ScoreCaption", {160, 300, 400, 60}, "Score", 40);
  auto& score = scene.add("Score");
  score.makeLabel({160, 360, 400, 130}).size = 110;
  score.add<arcadestatistics::Arcaade_Statistics_Setter>();
  addLabel(scene, "BestCaption", {160, 520, 400, 50}, "Best", 34);
  auto& best = scene.add("HighScore");
  best.makeLabel({160, 570, 400, 80}).size = 60;
  best.add<arcade_High_Score>();
  addButton<Arcaderetry>(scene, "Retry_btn", {160, 700, 400, kMinButtonSide}, "Play again");
  addButton<Arcade_result_back_to_Score>(scene, "Difficulty_btn", {160, 860, 400, kMinButtonSide},
                                         "Difficulty");
  addButton<Arcade_result_back_to_Home>(scene, "Home_btn", {160, 1020, 400, kMinButtonSide},
                                        "Home");
  addBehaviour<GameScript>(scene, "GameOver");
  addBehaviour<AdScript>(scene, "GameOverAd");
  // After the title: the run's score, and the best.
  scene.description().arrival.push_back({score.name(), "score ", "", true});
  scene.description().arrival.push_back({best.name(), "best "});
  readTogether(scene, "ScoreCaption", score.name());
  readTogether(scene, "BestCaption", best.name());
  scene.description().primary = "Retry_btn";
}

}  // namespace screens
