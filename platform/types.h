// Small value types shared by the engine and the game: points, rectangles, colours.
#pragma once

namespace platform {

struct Vec2 {
  float x = 0, y = 0;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, float s) {
  return {a.x * s, a.y * s, a.z * s};
}
inline float dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A rectangle in design coordinates: origin top left, y grows downwards.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  Vec2 centre() const { return {x + w / 2, y + h / 2}; }
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  // The same place with its width and height made positive (a rect given from its far corner).
  Rect normalised() const {
    Rect r = *this;
    if (r.w < 0) {
      r.x += r.w;
      r.w = -r.w;
    }
    if (r.h < 0) {
      r.y += r.h;
      r.h = -r.h;
    }
    return r;
  }
};

// A screen or surface size in pixels.
struct ScreenSize {
  int width = 1080, height = 1920;
};

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// The game is laid out on a portrait 9:16 design surface of these units.
inline constexpr float kDesignWidth = 720;
inline constexpr float kDesignHeight = 1280;
inline constexpr float kDesignCentreX = kDesignWidth / 2;
inline constexpr float kDesignCentreY = kDesignHeight / 2;

}  // namespace platform
