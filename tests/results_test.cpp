// The level result screens: medals by right answers, the best medal kept under each chapter's
// progress keys, and the back keys to the level choice screens.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/chapter.h"
#include "core/scene_names.h"
#include "progress/level_progress.h"
#include "progress/statistics_setter.h"
#include "tests/game_state_names.h"
#include "tests/recording_store.h"

namespace scene = core::scene;

using testing_support::backKey;
using testing_support::kFrame;
using testing_support::Probe;

using namespace testing_support::state;

namespace {

using ClassicCount = statistics::statistics_setterState;
using AdvancedCount = statisticsx::statistics_Setter_4xState;
using ClassicQuestion = display_Result::Result_displayState;
using AdvancedQuestion = resultDisplayX::Result_displayXState;
using ClassicTouch = detect_touch::Touch_detectState;
using AdvancedTouch = detectTouchx::Touch_detectXState;
using level_Progress::LevelProgress;
using ProgressX = levelProgressX::levelProgressX;

// Runs the classic and advanced result components on small scenes of their own. A test puts the
// answer count, level and chapter markers into static fields, loads a result scene, then reads the
// labels, picture, log and store. The component writes through the recording store, while the
// tests set values in the store behind it, unnoted. The back key tests go on frame by frame and
// follow the fade to one of the empty scenes registered from this list.
constexpr const char* kTargets[] = {
    scene::kLevelChoice,  scene::kLevelChoice2,        scene::kLevelChoice3,
    scene::kLevelChoice4, scene::kAdvancedLevelChoice, scene::kAdvancedLevelChoice2,
    scene::kHome};

class ResultsTest : public testing_support::RecordingEngineTest {
 protected:
  void SetUp() override {
    // The builder runs when the scene is loaded, not here, so a test can still set bareScreen
    // after SetUp.
    engine->scenes().add(scene::kResult, [this](platform::Scene& scene) {
      addResultScreen<statistics::statistics_setter>(scene);
    });
    engine->scenes().add(scene::kAdvancedResult, [this](platform::Scene& scene) {
      addResultScreen<statisticsx::statistics_Setter_4x>(scene);
    });
    for (const char* target : kTargets)
      engine->scenes().add(target, [](platform::Scene&) {});
    // A question screen that leads to the result screen as the last question does.
    engine->scenes().add(scene::kQuestion2, [](platform::Scene& scene) {
      scene.add("sequencer").add<Probe>().frame = [](Probe&) {
        platform::fade(scene::kResult, platform::kBlack, 10);
      };
    });
  }

  // Without the labels and the image, the screen is the bare component.
  bool bareScreen = false;

  // Both result screens share this layout; only the component type differs between them.
  template <class Setter>
  void addResultScreen(platform::Scene& scene) {
    if (!bareScreen) {
      scene.add("RightCnt").makeLabel({100, 300, 200, 100});
      scene.add("WrongCnt").makeLabel({400, 300, 200, 100});
    }
    auto& medal = scene.add("Medal");
    if (!bareScreen) medal.makeImage({260, 500, 200, 200});
    medal.add<Setter>();
  }

  // The fields are set before the load because the component reads them and stores the medal
  // during it; no frame is needed. A failed load ends only this helper, since ASSERT returns from
  // the function it stands in, and the test goes on.
  void finishClassic(int level, int rightAnswers) {
    LevelProgress::selectedLevel = level;
    ClassicCount::correctAnswerCount = rightAnswers;
    ASSERT_TRUE(engine->load(scene::kResult));
  }
  void finishAdvanced(int level, int rightAnswers) {
    ProgressX::selectedLevel = level;
    AdvancedCount::correctAnswerCount = rightAnswers;
    ASSERT_TRUE(engine->load(scene::kAdvancedResult));
  }

  // Needs the image that addResultScreen leaves out when bareScreen is set. Looks the object up
  // afresh, as each load builds a new one.
  platform::Picture medal() { return engine->find("Medal")->image()->picture; }

  // Every progress key of every chapter that holds a medal.
  std::map<std::string, int> storedMedals() {
    std::map<std::string, int> found;
    std::vector<const char*> prefixes(std::begin(core::kClassicPrefixes),
                                      std::end(core::kClassicPrefixes));
    prefixes.insert(prefixes.end(), std::begin(core::kAdvancedPrefixes),
                    std::end(core::kAdvancedPrefixes));
    for (const char* prefix : prefixes) {
      for (int level = 1; level <= core::kLevelsPerChapter; ++level) {
        // The level follows the prefix with no separator: chapter 1's level 20 ends in 20 and
        // chapter 2's level 1 ends in 21. A twenty-first level in chapter 1 would therefore share
        // a key with chapter 2.
        std::string key = prefix + std::to_string(level);
        // An absent key reads as 0 and stays out of the map, so comparing whole maps also catches
        // a medal written under an unexpected key.
        if (int value = store.get(key)) found[key] = value;
      }
    }
    return found;
  }

  // The frame just run made the request: its colour and speed show in the overlay; then the
  // target comes up.
  void expectFadeTo(const std::string& scene, platform::Color colour, float speed) {
    EXPECT_EQ(engine->fader().phase(), platform::Fader::Phase::Out);
    EXPECT_EQ(engine->fader().colour(), colour);
    // Holds only when a single frame has run since the request, so this must be called straight
    // after the frame with the key.
    EXPECT_NEAR(engine->fader().opacity(), speed * kFrame, 1e-4);
    // The limit turns a fade that never arrives into a failure instead of an endless loop. The key
    // stays down all the while, so it is still held when this returns.
    for (int i = 0; i < 60 && engine->sceneName() != scene; ++i)
      frames(1, backKey());
    EXPECT_EQ(engine->sceneName(), scene);
  }
};

// The cases run one after another on one store: each key is written alone, and the keys written
// before it (mygame_level20 before mygame_level21, mygame_levelx5 before mygame_levelx25) stay.
TEST_F(ResultsTest, EachChapterKeepsItsMedalUnderItsOwnKey) {
  struct Case {
    bool advanced;
    int marker2, marker3, marker4, marker4x;
    int level;
    const char* key;
  } cases[] = {
      {false, 0, 0, 0, 0, 20, "mygame_level20"},
      {false, 2, 0, 0, 0, 1, "mygame_level21"},
      {false, 0, 3, 0, 0, 7, "mygame_level37"},
      {false, 0, 0, 4, 0, 7, "mygame_level47"},
      {false, 2, 3, 0, 0, 5, "mygame_level25"},  // the first marker of 2, 3, 4 decides
      {false, 0, 3, 4, 4, 12, "mygame_level312"},
      {true, 0, 0, 0, 0, 5, "mygame_levelx5"},
      {true, 0, 0, 0, 4, 5, "mygame_levelx25"},
      {true, 2, 0, 0, 0, 20, "mygame_levelx20"},  // classic markers mean nothing here
  };
  std::map<std::string, int> expected;
  int rightAnswers = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Clears the static fields but not the store, which is why earlier medals are still expected
    // below.
    platform::game_state::resetAll();
    setClassicMarkers(c.marker2, c.marker3, c.marker4);
    Marker4x::chapterNumber4x = c.marker4x;
    // Cycles 1, 2, 3, 1 and so on, so neighbouring cases store different values and a write to the
    // previous key would show.
    rightAnswers = rightAnswers % 3 + 1;
    if (c.advanced) {
      finishAdvanced(c.level, rightAnswers);
    } else {
      finishClassic(c.level, rightAnswers);
    }
    expected[c.key] = rightAnswers;
    EXPECT_EQ(storedMedals(), expected);
  }
}

TEST_F(ResultsTest, TheBestMedalStaysAndAnEqualOneIsWrittenAgain) {
  for (bool advanced : {false, true}) {
    SCOPED_TRACE(advanced ? "advanced" : "classic");
    const char* key = advanced ? "mygame_levelx9" : "mygame_level9";
    struct Run {
      int rightAnswers, stored;
      // Each row starts from what the one before it left: 1 is stored, 3 beats it, 2 is too low, 3
      // equals it and is written again, 0 earns nothing.
      bool written;
    } runs[] = {{1, 1, true}, {3, 3, true}, {2, 3, false}, {3, 3, true}, {0, 3, false}};
    for (const Run& run : runs) {
      SCOPED_TRACE(run.rightAnswers);
      // Leaves only the writes of the coming load to compare.
      recording.writes.clear();
      if (advanced) {
        finishAdvanced(9, run.rightAnswers);
      } else {
        finishClassic(9, run.rightAnswers);
      }
      EXPECT_EQ(store.get(key), run.stored);
      using Writes = std::vector<std::pair<std::string, int>>;
      // The recorder notes the value passed to set and to keepAtLeast alike, so a row marked false
      // demands that neither is called, not merely that the value stays. The outer parentheses
      // keep the macro from splitting its arguments at the comma inside the braces.
      EXPECT_EQ(recording.writes, (run.written ? Writes{{key, run.stored}} : Writes{}));
    }
  }
}

// A damaged or edited file may hold any integer: outside 0..3 it is no medal, so the first medal
// won replaces it.
TEST_F(ResultsTest, ValueThatIsNoMedalGivesWayToTheMedalWon) {
  // 4 is the first value past the top medal and -4 lies below the range. Simply keeping the
  // greater value would leave 99, 4 and 2147483647 in place.
  for (int stored : {99, -4, 4, 2147483647}) {
    SCOPED_TRACE(stored);
    store.set("mygame_level5", stored);
    finishClassic(5, 1);
    EXPECT_EQ(store.get("mygame_level5"), 1);
  }
}

TEST_F(ResultsTest, ScreenShowsRightAndWrongAnswersAndTheMedalTheyEarn) {
  // Right and wrong add up to 3 in each row. The picture names differ between the two screens, but
  // the art behind them is the same.
  struct Case {
    int rightAnswers;
    const char* wrong;
    const char* classicPicture;
    const char* advancedPicture;
    const char* art;
  } cases[] = {
      {3, "0", "Gold", "goldMedal", "medal-gold"},
      {2, "1", "Silver", "silverMedal", "medal-silver"},
      {1, "2", "Bronze", "bronzeMedal", "medal-bronze"},
      {0, "3", "Wrong", "sad", "medal-none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rightAnswers);
    finishClassic(4, c.rightAnswers);
    EXPECT_EQ(text("RightCnt"), std::to_string(c.rightAnswers));
    EXPECT_EQ(text("WrongCnt"), c.wrong);
    EXPECT_EQ(medal().name, c.classicPicture);
    EXPECT_EQ(medal().art, c.art);

    finishAdvanced(4, c.rightAnswers);
    EXPECT_EQ(text("RightCnt"), std::to_string(c.rightAnswers));
    EXPECT_EQ(text("WrongCnt"), c.wrong);
    EXPECT_EQ(medal().name, c.advancedPicture);
    EXPECT_EQ(medal().art, c.art);
  }
}

TEST_F(ResultsTest, NoRightAnswerKeepsNothingAndLeavesAnEarlierMedal) {
  finishClassic(6, 0);
  EXPECT_TRUE(recording.writes.empty());
  EXPECT_EQ(medal().name, "Wrong");

  // Set behind the recorder. Reading 2 back afterwards would not rule out a rewrite of the same 2,
  // so the list of writes is checked as well.
  store.set("mygame_levelx6", 2);
  recording.writes.clear();
  finishAdvanced(6, 0);
  EXPECT_TRUE(recording.writes.empty());
  EXPECT_EQ(store.get("mygame_levelx6"), 2);
  EXPECT_EQ(medal().name, "sad");
}

TEST_F(ResultsTest, OnlyTheClassicScreenWritesItsOneEntryToTheLog) {
  // Discards what was logged so far, because the whole log is compared below.
  takeLog();
  finishClassic(2, 2);
  // A single entry with a line break inside it; the 2 at its end is the number of right answers.
  EXPECT_EQ(takeLog(),
            std::vector<std::string>{"in statistics for result start()\n corrctans couunt2"});
  finishAdvanced(2, 2);
  EXPECT_EQ(takeLog(), std::vector<std::string>{});
}

TEST_F(ResultsTest, ClassicBackKeyResetsTheLevelAndLeavesForTheChapterInUse) {
  struct Case {
    int marker2, marker3, marker4;
    const char* target;
    int marker2After, marker3After, marker4After;
  } cases[] = {
      {0, 0, 0, scene::kLevelChoice, 0, 0, 0},  {2, 0, 0, scene::kLevelChoice2, 0, 0, 0},
      {0, 3, 0, scene::kLevelChoice3, 0, 0, 0}, {0, 0, 4, scene::kLevelChoice4, 0, 0, 0},
      {2, 3, 0, scene::kLevelChoice2, 0, 3, 0},  // only the marker in use is cleared
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    platform::game_state::resetAll();
    setClassicMarkers(c.marker2, c.marker3, c.marker4);
    // Set to show that the classic screen leaves the advanced marker alone.
    Marker4x::chapterNumber4x = 4;
    finishClassic(3, 2);
    // These three start away from the values expected after the key, so a reset that did not
    // happen would show.
    ClassicQuestion::questionCount = 4;
    ClassicTouch::judjement = false;
    ClassicTouch::done = true;
    frames(1);  // the key is up, as the previous case left it held
    frames(1, backKey());
    EXPECT_EQ(ClassicCount::correctAnswerCount.get(), 0);
    EXPECT_EQ(ClassicQuestion::questionCount.get(), 1);
    EXPECT_TRUE(ClassicTouch::judjement.get());
    EXPECT_FALSE(ClassicTouch::done.get());
    EXPECT_EQ(Marker2::chapterNumber.get(), c.marker2After);
    EXPECT_EQ(Marker3::chapterNumber.get(), c.marker3After);
    EXPECT_EQ(Marker4::chapterNumber.get(), c.marker4After);
    EXPECT_EQ(Marker4x::chapterNumber4x.get(), 4);
    expectFadeTo(c.target, platform::kBlack, 10);
  }
}

TEST_F(ResultsTest, ClassicBackKeyActsOnlyWhenItGoesDown) {
  // Held since the question screen, the key does nothing on the result screen.
  ASSERT_TRUE(engine->load(scene::kHome));
  // The key goes down here, on another screen, and its held state carries over the load.
  frames(1, backKey());
  Marker3::chapterNumber = 3;
  finishClassic(3, 3);
  frames(5, backKey());
  EXPECT_TRUE(engine->fader().idle());
  EXPECT_EQ(ClassicCount::correctAnswerCount.get(), 3);
  EXPECT_EQ(Marker3::chapterNumber.get(), 3);

  // One frame with the key up, so the next one counts as a new press.
  frames(1);
  frames(1, backKey());
  expectFadeTo(scene::kLevelChoice3, platform::kBlack, 10);
}

TEST_F(ResultsTest, AdvancedBackKeyHeldLeavesForTheSubChapterInUse) {
  for (int marker4x : {0, 4}) {
    SCOPED_TRACE(marker4x);
    platform::game_state::resetAll();
    Marker4x::chapterNumber4x = marker4x;
    // A classic marker, expected to survive the advanced screen's reset.
    Marker2::chapterNumber = 2;
    finishAdvanced(8, 1);
    AdvancedQuestion::questionCount = 4;
    AdvancedTouch::judjement = false;
    AdvancedTouch::done = true;
    // No frame with the key up comes first, although the previous case left it held: this screen
    // acts on a held key, not only on a press.
    frames(1, backKey());
    EXPECT_EQ(AdvancedCount::correctAnswerCount.get(), 0);
    EXPECT_EQ(AdvancedQuestion::questionCount.get(), 1);
    EXPECT_TRUE(AdvancedTouch::judjement.get());
    EXPECT_FALSE(AdvancedTouch::done.get());
    EXPECT_EQ(Marker4x::chapterNumber4x.get(), 0);
    EXPECT_EQ(Marker2::chapterNumber.get(), 2);
    // Held on, the key asks for sub-chapter 1's screen in every later frame; the fade under way
    // drops those requests.
    expectFadeTo(marker4x == 4 ? scene::kAdvancedLevelChoice2 : scene::kAdvancedLevelChoice,
                 platform::kBlack, 10);
  }
}

TEST_F(ResultsTest, AdvancedBackKeyHeldSinceTheQuestionScreenActsAtOnce) {
  Marker4x::chapterNumber4x = 4;
  ASSERT_TRUE(engine->load(scene::kHome));
  frames(1, backKey());
  finishAdvanced(8, 1);
  // The first frame on the result screen, with no release in between, is enough.
  frames(1, backKey());
  expectFadeTo(scene::kAdvancedLevelChoice2, platform::kBlack, 10);
}

// A back key during the fade-in of the result screen is dropped by the fader; the chapter must
// stay in use, or the retry and next-level buttons would play chapter 1.
TEST_F(ResultsTest, BackKeyDroppedDuringTheFadeInKeepsTheChapterMarker) {
  // Set by hand, since this test reaches the result screen through a fade and not through
  // finishClassic.
  Marker2::chapterNumber = 2;
  LevelProgress::selectedLevel = 3;
  ClassicCount::correctAnswerCount = 3;
  ASSERT_TRUE(engine->load(scene::kQuestion2));
  for (int i = 0; i < 60 && engine->sceneName() != scene::kResult; ++i)
    frames(1);
  ASSERT_EQ(engine->sceneName(), scene::kResult);
  // The rest proves nothing unless the fade-in is still running at this point.
  ASSERT_FALSE(engine->fader().idle());
  frames(1, backKey());
  EXPECT_EQ(Marker2::chapterNumber.get(), 2);
  // Waits with the key up, so the press after it is a new one. The scene check then shows that the
  // dropped request was not kept for later.
  for (int i = 0; i < 60 && !engine->fader().idle(); ++i)
    frames(1);
  EXPECT_EQ(engine->sceneName(), scene::kResult);
  frames(1, backKey());
  // Cleared now, because this time the fader was free to take the request.
  EXPECT_EQ(Marker2::chapterNumber.get(), 0);
  expectFadeTo(scene::kLevelChoice2, platform::kBlack, 10);

  // The advanced key, held through the fade-in, gets there once the fader takes requests.
  platform::game_state::resetAll();
  Marker4x::chapterNumber4x = 4;
  engine->scenes().add(scene::kAdvancedQuestion, [](platform::Scene& scene) {
    scene.add("sequencer").add<Probe>().frame = [](Probe&) {
      platform::fade(scene::kAdvancedResult, platform::kBlack, 10);
    };
  });
  ASSERT_TRUE(engine->load(scene::kAdvancedQuestion));
  for (int i = 0; i < 60 && engine->sceneName() != scene::kAdvancedResult; ++i)
    frames(1);
  ASSERT_EQ(engine->sceneName(), scene::kAdvancedResult);
  // The key is never released here; the classic screen would need a new press after the fade-in.
  for (int i = 0; i < 60 && engine->sceneName() == scene::kAdvancedResult; ++i)
    frames(1, backKey());
  EXPECT_EQ(engine->sceneName(), scene::kAdvancedLevelChoice2);
}

TEST_F(ResultsTest, ScreenWithoutLabelsOrImageStillKeepsTheMedalAndSaysWhatIsMissing) {
  bareScreen = true;
  takeLog();
  finishClassic(11, 3);
  EXPECT_EQ(store.get("mygame_level11"), 3);
  std::vector<std::string> lines = takeLog();
  // The component's usual entry comes first, then one line for each missing label and one for the
  // missing picture, which is Gold for three right answers.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[1].find("RightCnt"), std::string::npos);
  EXPECT_NE(lines[2].find("WrongCnt"), std::string::npos);
  EXPECT_NE(lines[3].find("Gold"), std::string::npos);
}

}  // namespace
