// What the screenshot tests share: running `dotpattern-sim --render` on a script of
// scenarios/screenshots, reading its pictures back, and checking what a spot of a picture shows
// (a colour within a tolerance), with the board of dots as the screens lay it out. The pictures
// of the last run stay in the build folder (tests/screenshots/SCRIPT/) for a person to look at.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "look/palette.h"
#include "platform/types.h"

namespace shots {

namespace fs = std::filesystem;
namespace palette = look::palette;
using platform::Color;
using platform::Rect;
using platform::Vec2;

inline const fs::path kScripts = DOTPATTERN_SCREENSHOT_SCRIPTS;
inline const fs::path kPictures = DOTPATTERN_SCREENSHOTS;

inline std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// --- Colours and pictures ---

struct Rgb {
  int r = 0, g = 0, b = 0;
};

inline Rgb rgbOf(Color c) {
  auto channel = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

// The largest difference of one channel.
inline int difference(Rgb a, Rgb b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

inline std::string describe(Rgb c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

// A PNG read back as 8-bit RGB.
class Picture {
 public:
  explicit Picture(const fs::path& file) : name_(file.filename().string()) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
    if (!surface_) ADD_FAILURE() << "cannot read " << file << ": " << IMG_GetError();
  }
  ~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool loaded() const { return surface_ != nullptr; }
  const std::string& name() const { return name_; }
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }

  Rgb at(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {-999, 0, 0};
    const auto* row =
        static_cast<const Uint8*>(surface_->pixels) + std::ptrdiff_t{y} * surface_->pitch;
    const Uint8* p = row + std::ptrdiff_t{4} * x;
    return {p[0], p[1], p[2]};
  }
  // The pixel a point falls in.
  Rgb at(Vec2 p) const {
    return at(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
  }

 private:
  std::string name_;
  SDL_Surface* surface_ = nullptr;
};

// Where the 720×1280 design surface lies in a picture: the camera's viewport, in pixels.
struct View {
  float x, y, w, h;

  static View whole(const Picture& p) {
    return {0, 0, static_cast<float>(p.width()), static_cast<float>(p.height())};
  }
  Vec2 pixel(Vec2 design) const {
    return {x + design.x / platform::kDesignWidth * w, y + design.y / platform::kDesignHeight * h};
  }
  float length(float design) const { return design / platform::kDesignWidth * w; }
};

// A check of one pixel against the colour the picture must show there.
inline ::testing::AssertionResult shows(const Picture& p, const View& v, Vec2 design,
                                        Color expected, int tolerance, const std::string& what) {
  Vec2 at = v.pixel(design);
  Rgb got = p.at(at);
  if (difference(got, rgbOf(expected)) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << p.name() << ": " << what << " at pixel (" << static_cast<int>(at.x) << ", "
         << static_cast<int>(at.y) << ") is " << describe(got) << ", not "
         << describe(rgbOf(expected)) << " (±" << tolerance << ")";
}

// Soft edges blend over about a pixel; well inside a shape the colour is the shape's own. These
// allow for the rounding of blended colours and the half pixel the software renderer moves
// vertices by.
constexpr int kFlat = 6;    // the background, the card: nothing but one colour is near
constexpr int kShape = 24;  // the middle of a ring or disc, a few pixels from its edges

// --- Running the scripts ---

struct Render {
  int status = -1;
  std::string err;
  fs::path folder;
};

// Runs `dotpattern-sim --render [OPTIONS] SCRIPT.sim` in a fresh folder of its own (`folder`,
// or the script's name), where its `snap` lines write their pictures.
inline Render render(const std::string& script, const std::string& options = "",
                     const std::string& folder = "") {
  Render run;
  run.folder = kPictures / (folder.empty() ? script : folder);
  std::error_code ignored;
  fs::remove_all(run.folder, ignored);
  fs::create_directories(run.folder);
  std::string command = "cd " + shellQuoted(run.folder.string()) + " && " +
                        shellQuoted(DOTPATTERN_SIM) + " --render " + options + " " +
                        shellQuoted((kScripts / (script + ".sim")).string()) +
                        " >out.txt 2>err.txt";
  int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = readFile(run.folder / "err.txt");
  return run;
}

// Why the runner cannot draw at all (built without the native host), or "".
inline std::string cannotDraw() {
  static const std::string reason = [] {
    fs::create_directories(kPictures);
    std::string command = "echo start | " + shellQuoted(DOTPATTERN_SIM) + " --render - 2>&1";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[512];
      while (fgets(buffer, sizeof buffer, pipe))
        out += buffer;
      pclose(pipe);
    }
    return out.find("--render needs the native host") != std::string::npos ? out : "";
  }();
  return reason;
}

class Screenshots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string reason = cannotDraw(); !reason.empty()) {
      GTEST_SKIP() << "dotpattern-sim draws no pictures in this build: " << reason;
    }
  }

  // Renders the script; false (with the runner's complaint) when it did not run to its end.
  bool renderScript(const std::string& script, const std::string& options = "",
                    const std::string& into = "") {
    Render run = render(script, options, into);
    folder = run.folder;
    EXPECT_EQ(run.status, 0) << script << ".sim: " << run.err;
    return run.status == 0;
  }
  fs::path file(const std::string& name) const { return folder / name; }

  fs::path folder;
};

// Every picture: the size of the screen, and something drawn on the background.
inline void expectDrawnScreen(const Picture& p, int width, int height) {
  EXPECT_EQ(p.width(), width) << p.name();
  EXPECT_EQ(p.height(), height) << p.name();
  long drawn = 0;
  Rgb background = rgbOf(palette::kBackground);
  for (int y = 0; y < p.height(); y += 2)
    for (int x = 0; x < p.width(); x += 2)
      drawn += difference(p.at(x, y), background) > kFlat;
  EXPECT_GT(drawn, 0.01 * p.width() * p.height() / 4) << p.name() << " shows only the background";
}

// --- The board ---

struct Board {
  int side;
  float spacing;

  // The middle of the board is at (360, 800) of the design surface.
  Vec2 centre(int dot) const {
    int row = (dot - 1) / side, column = (dot - 1) % side;
    float offset = (side - 1) / 2.0f;
    return {360 + (column - offset) * spacing, 800 + (row - offset) * spacing};
  }
  // A dot's picture is as wide as half the spacing.
  float diameter() const { return spacing / 2; }
};

constexpr Board kBoard3{3, 220};
constexpr Board kBoard4{4, 160};

inline float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float length2 = dx * dx + dy * dy;
  float t =
      length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0f, 1.0f) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Pixels of a design rectangle whose colour `counts`.
template <class Counts>
long pixelsIn(const Picture& p, const View& v, Rect design, Counts counts) {
  long n = 0;
  Vec2 from = v.pixel({design.x, design.y}),
       to = v.pixel({design.x + design.w, design.y + design.h});
  for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y)
    for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x)
      n += counts(p.at(x, y)) ? 1 : 0;
  return n;
}

// Pixels of a square of `side` design units around `centre` that differ from `from`.
inline long inkAround(const Picture& p, const View& v, Vec2 centre, float side, Color from) {
  return pixelsIn(p, v, {centre.x - side / 2, centre.y - side / 2, side, side},
                  [&](Rgb c) { return difference(c, rgbOf(from)) > kFlat; });
}

// The board with the dots `drawn` (in the order drawn): an undrawn dot is a pale ring with the
// background in its middle, a drawn one a warm disc with a bright core (or the trail over it),
// and the background lies between the dots, wherever the trail cannot be. A `numbered` board (the
// first levels of Normal) writes each undrawn dot's number faintly in its middle instead.
inline void expectBoard(const Picture& p, const View& v, const Board& board,
                        const std::vector<int>& drawn, bool numbered = false) {
  // The middle of a dot's ring, on a unit square of the dot's size: from 0.36 to 0.48.
  const float ring = 0.42f * board.diameter();
  for (int dot = 1; dot <= board.side * board.side; ++dot) {
    const Vec2 c = board.centre(dot);
    const bool isDrawn = std::find(drawn.begin(), drawn.end(), dot) != drawn.end();
    const std::string name = "dot " + std::to_string(dot);
    int ringMatches = 0;
    std::string misses;
    for (int step = 0; step < 8; ++step) {
      // Off the axes, where a stroke to a neighbour or the trail's ends would lie.
      float angle = (step + 0.5f) * static_cast<float>(M_PI) / 4;
      Vec2 at{c.x + ring * std::cos(angle), c.y + ring * std::sin(angle)};
      auto result = shows(p, v, at, isDrawn ? palette::kDotDrawn : palette::kDotIdle, kShape,
                          name + (isDrawn ? " (drawn)" : "") + " ring");
      if (result) {
        ++ringMatches;
      } else {
        misses += std::string("\n  ") + result.message();
      }
    }
    // The number's glyph lies within a fifth of the dot's width either side of its middle.
    const float glyphBox = 0.4f * board.diameter();
    if (isDrawn) {
      // The trail may cross a drawn disc on its way in and out.
      EXPECT_GE(ringMatches, 6) << misses;
      if (!numbered) {
        EXPECT_TRUE(shows(p, v, c, palette::kDotDrawnCore, kShape, name + " (drawn) core") ||
                    shows(p, v, c, palette::kTrail, kShape, name + " (drawn) under the trail"))
            << shows(p, v, c, palette::kDotDrawnCore, kShape, name + " (drawn) core").message();
      }
    } else if (numbered) {
      EXPECT_EQ(ringMatches, 8) << misses;
      EXPECT_GT(inkAround(p, v, c, glyphBox, palette::kBackground), 0.04 * glyphBox * glyphBox)
          << name << " carries no number";
      // Off the glyph, inside the ring.
      const float off = 0.22f * board.diameter();
      EXPECT_TRUE(shows(p, v, {c.x + off, c.y - off}, palette::kBackground, kFlat,
                        name + " middle beside its number"));
    } else {
      EXPECT_EQ(ringMatches, 8) << misses;
      EXPECT_TRUE(shows(p, v, c, palette::kBackground, kFlat, name + " middle"));
    }
  }

  // Between the dots: the middles of neighbours in a row and of each square of four dots.
  std::vector<Vec2> between;
  for (int row = 0; row < board.side; ++row) {
    for (int column = 0; column + 1 < board.side; ++column) {
      int dot = row * board.side + column + 1;
      Vec2 a = board.centre(dot), b = board.centre(dot + 1);
      between.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
      if (row + 1 < board.side) {
        Vec2 d = board.centre(dot + board.side + 1);
        between.push_back({(a.x + d.x) / 2, (a.y + d.y) / 2});
      }
    }
  }
  for (Vec2 at : between) {
    bool nearTrail = false;
    for (std::size_t i = 1; i < drawn.size(); ++i) {
      nearTrail |= distanceToSegment(at, board.centre(drawn[i - 1]), board.centre(drawn[i])) < 40;
    }
    if (!nearTrail) {
      EXPECT_TRUE(shows(p, v, at, palette::kBackground, kFlat, "between the dots"));
    }
  }
}

}  // namespace shots
