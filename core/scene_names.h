// The names the game's screens are registered and asked for under, each written here once.
#pragma once

namespace core::scene {

// The home screen answers to both: classic paths ask for the first, arcade paths for the second.
inline constexpr char kHome[] = "Home";
inline constexpr char kHomeFromArcade[] = "HOME";
inline constexpr char kChapterChoice[] = "Classic_screen";
inline constexpr char kHowToPlay[] = "How_to_Play";

// Level choice and question screens of classic chapters 1 to 4.
inline constexpr char kLevelChoice[] = "chapterScreen";
inline constexpr char kLevelChoice2[] = "chapterScreen2";
inline constexpr char kLevelChoice3[] = "chapterScreen3";
inline constexpr char kLevelChoice4[] = "chapterScreen4";
inline constexpr char kQuestion[] = "gameScreen";
inline constexpr char kQuestion2[] = "gameScreenTest2";
inline constexpr char kQuestion3[] = "gameScreenTest3";
inline constexpr char kQuestion4[] = "gameScreenTest4";

// The two advanced sub-chapters share their question screen.
inline constexpr char kAdvancedLevelChoice[] = "chapterScreen4x";
inline constexpr char kAdvancedLevelChoice2[] = "chapterScreen4x2";
inline constexpr char kAdvancedQuestion[] = "gameScreen_4x";

inline constexpr char kResult[] = "Result";
inline constexpr char kAdvancedResult[] = "Result4x";

inline constexpr char kArcadeDifficulty[] = "Arcade_Lvl_Difficulty";
inline constexpr char kArcadeQuestion[] = "Arcade";
inline constexpr char kArcadeResult[] = "ArcadeResult";

}  // namespace core::scene
