// The SDL painter's shapes as soft-edged triangles, and its wrapped, cached text.
#include "hosts/sdl/sdl_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {
namespace {

// The soft edge: one pixel across the true outline, fading from the colour to nothing, which
// hides the stair steps of the triangles without anti-aliasing support in the renderer.
constexpr float kEdge = 0.5f;
// How far an arc's chords may fall inside the true curve, in pixels.
constexpr float kArcTolerance = 0.1f;
constexpr int kMaxArcSegments = 32;
// A sharp turn of a line would throw its miter corner far out; beyond this many half widths the
// corner is cut back instead.
constexpr float kMiterLimit = 4;
// Text is rendered once per font size; a window dragged through many sizes keeps only so many.
constexpr std::size_t kMaxFontSizes = 16;
constexpr int kProbeFontPixels = 16;

Uint8 channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color sdlColour(Color colour, float alphaScale = 1) {
  return {channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a * alphaScale)};
}

// Segments for a quarter circle of radius `radius`, so that no chord strays from the curve by
// more than the tolerance.
int quarterSegments(float radius) {
  if (radius <= kArcTolerance) return 1;
  float step = 2 * std::acos(1 - kArcTolerance / radius);
  int segments = static_cast<int>(std::ceil((std::numbers::pi_v<float> / 2) / step));
  return std::clamp(segments, 1, kMaxArcSegments);
}

SDL_FPoint point(Vec2 p) {
  return {p.x, p.y};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::string fontFile,
                       std::function<void(std::string)> log)
    : renderer_(renderer), fontFile_(std::move(fontFile)), log_(std::move(log)) {
  if (TTF_Init() != 0) {
    fontError_ = std::string("SDL2_ttf could not start: ") + TTF_GetError();
    return;
  }
  ttfStarted_ = true;
  if (fontFile_.empty()) {
    fontError_ = "no font file was given for the game's text";
    return;
  }
  // Opened now, so a broken file is known before the first frame rather than in the middle of it.
  if (!font(kProbeFontPixels)) {
    fontError_ = "the font file " + fontFile_ + " could not be opened: " + TTF_GetError();
  }
}

SdlPainter::~SdlPainter() {
  dropTextures();
  for (auto& [pixels, open] : fonts_)
    TTF_CloseFont(open);
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

void SdlPainter::setTextCacheLimit(std::size_t blocks) {
  blockLimit_ = std::max<std::size_t>(blocks, 1);
  evict();
}

void SdlPainter::dropTextures() {
  for (auto& [key, cached] : blocks_) {
    for (Line& line : cached.lines) {
      if (line.texture) SDL_DestroyTexture(line.texture);
    }
  }
  blocks_.clear();
  recent_.clear();
}

ScreenSize SdlPainter::size() const {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return {0, 0};
  return {width, height};
}

void SdlPainter::clear(Color colour) {
  SDL_Color c = sdlColour(colour);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlPainter::clip(const Rect& pixels) {
  if (pixels.w <= 0 || pixels.h <= 0) {
    unclip();
    return;
  }
  int left = static_cast<int>(std::floor(pixels.x));
  int top = static_cast<int>(std::floor(pixels.y));
  int right = static_cast<int>(std::ceil(pixels.x + pixels.w));
  int bottom = static_cast<int>(std::ceil(pixels.y + pixels.h));
  SDL_Rect rect{left, top, right - left, bottom - top};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlPainter::unclip() {
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// --- Shapes ---

void SdlPainter::ring(const std::vector<SDL_FPoint>& a, SDL_Color ca,
                      const std::vector<SDL_FPoint>& b, SDL_Color cb, bool closed) {
  const int n = static_cast<int>(a.size());
  if (n < 2 || b.size() != a.size()) return;
  const int base = static_cast<int>(vertices_.size());
  for (const SDL_FPoint& p : a)
    vertices_.push_back({p, ca, {0, 0}});
  for (const SDL_FPoint& p : b)
    vertices_.push_back({p, cb, {0, 0}});
  const int quads = closed ? n : n - 1;
  for (int i = 0; i < quads; ++i) {
    int j = (i + 1) % n;
    int a0 = base + i, a1 = base + j, b0 = base + n + i, b1 = base + n + j;
    indices_.insert(indices_.end(), {a0, a1, b1, a0, b1, b0});
  }
}

void SdlPainter::flush() {
  if (!indices_.empty()) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

void SdlPainter::fillOutline(const Outline& outline, SDL_FPoint centre, Color colour) {
  if (colour.a <= 0) return;
  SDL_Color solid = sdlColour(colour);
  SDL_Color clear = solid;
  clear.a = 0;
  auto& inner = rings_[0];
  auto& outer = rings_[1];
  outline(-kEdge, inner);
  outline(kEdge, outer);
  // The inside as a fan from the centre; every outline here is convex.
  const int base = static_cast<int>(vertices_.size());
  vertices_.push_back({centre, solid, {0, 0}});
  const int n = static_cast<int>(inner.size());
  for (const SDL_FPoint& p : inner)
    vertices_.push_back({p, solid, {0, 0}});
  for (int i = 0; i < n; ++i)
    indices_.insert(indices_.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
  ring(inner, solid, outer, clear, true);
  flush();
}

void SdlPainter::strokeOutline(const Outline& outline, float width, Color colour) {
  if (colour.a <= 0 || !(width > 0)) return;
  // A line thinner than the soft edge is drawn one pixel wide and paler, as it would cover less.
  float half = std::max(width, 1.0f) / 2;
  SDL_Color solid = sdlColour(colour, std::min(width, 1.0f));
  SDL_Color clear = solid;
  clear.a = 0;
  outline(half + kEdge, rings_[0]);
  outline(half - kEdge, rings_[1]);
  outline(-half + kEdge, rings_[2]);
  outline(-half - kEdge, rings_[3]);
  ring(rings_[0], clear, rings_[1], solid, true);
  ring(rings_[1], solid, rings_[2], solid, true);
  ring(rings_[2], solid, rings_[3], clear, true);
  flush();
}

namespace {

// The outline of `rect` with corners of `radius`, grown by `offset`; the same number of points
// for every offset, so that rings of one shape pair up point by point.
void roundedOutline(const Rect& rect, float radius, int segments, float offset,
                    std::vector<SDL_FPoint>& out) {
  out.clear();
  float x = rect.x - offset, y = rect.y - offset;
  float w = rect.w + 2 * offset, h = rect.h + 2 * offset;
  // Shrunk past nothing, the shape is a point or a line through its middle.
  if (w < 0) {
    x += w / 2;
    w = 0;
  }
  if (h < 0) {
    y += h / 2;
    h = 0;
  }
  float r = std::clamp(radius + offset, 0.0f, std::min(w, h) / 2);
  const float pi = std::numbers::pi_v<float>;
  const SDL_FPoint centres[4] = {
      {x + r, y + r}, {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}};
  const float starts[4] = {pi, 1.5f * pi, 0, 0.5f * pi};
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= segments; ++i) {
      float angle = starts[corner] + (pi / 2) * static_cast<float>(i) / segments;
      out.push_back(
          {centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)});
    }
  }
}

void circleOutline(Vec2 centre, float radius, int segments, float offset,
                   std::vector<SDL_FPoint>& out) {
  out.clear();
  float r = std::max(radius + offset, 0.0f);
  const int n = 4 * segments;
  for (int i = 0; i < n; ++i) {
    float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / n;
    out.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
  }
}

Rect normalised(const Rect& rect) {
  Rect r = rect;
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

}  // namespace

void SdlPainter::fillRoundedRect(const Rect& rect, float radius, Color colour) {
  Rect r = normalised(rect);
  float corner = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  int segments = quarterSegments(corner + kEdge);
  fillOutline(
      [&](float offset, std::vector<SDL_FPoint>& out) {
        roundedOutline(r, corner, segments, offset, out);
      },
      point(r.centre()), colour);
}

void SdlPainter::strokeRoundedRect(const Rect& rect, float radius, float width, Color colour) {
  Rect r = normalised(rect);
  float corner = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  int segments = quarterSegments(corner + std::max(width, 1.0f) / 2 + kEdge);
  strokeOutline(
      [&](float offset, std::vector<SDL_FPoint>& out) {
        roundedOutline(r, corner, segments, offset, out);
      },
      width, colour);
}

void SdlPainter::fillCircle(Vec2 centre, float radius, Color colour) {
  if (!(radius > 0)) return;
  int segments = quarterSegments(radius + kEdge);
  fillOutline(
      [&](float offset, std::vector<SDL_FPoint>& out) {
        circleOutline(centre, radius, segments, offset, out);
      },
      point(centre), colour);
}

void SdlPainter::strokeCircle(Vec2 centre, float radius, float width, Color colour) {
  if (!(radius > 0)) return;
  int segments = quarterSegments(radius + std::max(width, 1.0f) / 2 + kEdge);
  strokeOutline(
      [&](float offset, std::vector<SDL_FPoint>& out) {
        circleOutline(centre, radius, segments, offset, out);
      },
      width, colour);
}

void SdlPainter::polyline(const std::vector<Vec2>& points, float width, Color colour) {
  if (colour.a <= 0 || !(width > 0)) return;
  // Repeated points have no direction to draw along.
  std::vector<Vec2> path;
  path.reserve(points.size());
  for (const Vec2& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (!path.empty()) {
      float dx = p.x - path.back().x, dy = p.y - path.back().y;
      if (dx * dx + dy * dy < 1e-6f) continue;
    }
    path.push_back(p);
  }
  if (path.empty()) return;
  float half = std::max(width, 1.0f) / 2;
  float alphaScale = std::min(width, 1.0f);
  if (path.size() == 1) {
    // A line of no length shows as its round end caps: a dot.
    Color dot = colour;
    dot.a *= alphaScale;
    fillCircle(path[0], half, dot);
    return;
  }
  SDL_Color solid = sdlColour(colour, alphaScale);
  SDL_Color clear = solid;
  clear.a = 0;

  const std::size_t n = path.size();
  std::vector<Vec2> normals(n - 1);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    float dx = path[k + 1].x - path[k].x, dy = path[k + 1].y - path[k].y;
    float length = std::sqrt(dx * dx + dy * dy);
    normals[k] = {-dy / length, dx / length};
  }
  // One offset direction per point, scaled so that both neighbouring sides keep the width (a
  // miter join): one strip without overlaps, so a half-transparent line stays even at its turns.
  std::vector<Vec2> miters(n);
  miters[0] = normals[0];
  miters[n - 1] = normals[n - 2];
  for (std::size_t i = 1; i + 1 < n; ++i) {
    Vec2 n1 = normals[i - 1], n2 = normals[i];
    float denominator = 1 + n1.x * n2.x + n1.y * n2.y;
    Vec2 m =
        denominator < 1e-4f ? n1 : Vec2{(n1.x + n2.x) / denominator, (n1.y + n2.y) / denominator};
    float length = std::sqrt(m.x * m.x + m.y * m.y);
    if (length > kMiterLimit) m = {m.x * kMiterLimit / length, m.y * kMiterLimit / length};
    miters[i] = m;
  }
  const float offsets[4] = {half + kEdge, half - kEdge, -half + kEdge, -half - kEdge};
  for (int r = 0; r < 4; ++r) {
    rings_[r].clear();
    for (std::size_t i = 0; i < n; ++i) {
      rings_[r].push_back(
          {path[i].x + miters[i].x * offsets[r], path[i].y + miters[i].y * offsets[r]});
    }
  }
  ring(rings_[0], clear, rings_[1], solid, false);
  ring(rings_[1], solid, rings_[2], solid, false);
  ring(rings_[2], solid, rings_[3], clear, false);

  // Round caps: half discs beyond each end, meeting the strip's end edge point for point.
  const int segments = 2 * quarterSegments(half + kEdge);
  auto cap = [&](Vec2 end, Vec2 normal, Vec2 outward) {
    auto& inner = rings_[0];
    auto& outer = rings_[1];
    inner.clear();
    outer.clear();
    for (int i = 0; i <= segments; ++i) {
      float angle = std::numbers::pi_v<float> * static_cast<float>(i) / segments;
      Vec2 direction{normal.x * std::cos(angle) + outward.x * std::sin(angle),
                     normal.y * std::cos(angle) + outward.y * std::sin(angle)};
      inner.push_back({end.x + direction.x * (half - kEdge), end.y + direction.y * (half - kEdge)});
      outer.push_back({end.x + direction.x * (half + kEdge), end.y + direction.y * (half + kEdge)});
    }
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({point(end), solid, {0, 0}});
    for (const SDL_FPoint& p : inner)
      vertices_.push_back({p, solid, {0, 0}});
    for (int i = 0; i < segments; ++i)
      indices_.insert(indices_.end(), {base, base + 1 + i, base + 2 + i});
    ring(inner, solid, outer, clear, false);
  };
  Vec2 first = normals[0], last = normals[n - 2];
  // The outward direction at the start is against the first segment, at the end along the last.
  cap(path[0], first, {-first.y, first.x});
  cap(path[n - 1], last, {last.y, -last.x});
  flush();
}

// --- Text ---

TTF_Font* SdlPainter::font(int pixels) {
  if (auto found = fonts_.find(pixels); found != fonts_.end()) return found->second;
  if (fonts_.size() >= kMaxFontSizes) {
    // Fonts are only needed while text is rendered into textures; none is in use now.
    for (auto& [size, open] : fonts_)
      TTF_CloseFont(open);
    fonts_.clear();
  }
  // SDL2_ttf's point size at its 72 dpi is the em size in pixels.
  TTF_Font* opened = TTF_OpenFont(fontFile_.c_str(), pixels);
  if (opened) fonts_[pixels] = opened;
  return opened;
}

std::vector<std::string> SdlPainter::wrap(TTF_Font* open, const std::string& text,
                                          int wrapWidth) const {
  std::vector<std::string> lines;
  auto fits = [&](const std::string& candidate) {
    if (wrapWidth <= 0) return true;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(open, candidate.c_str(), &w, &h) != 0) return true;
    return w <= wrapWidth;
  };
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string paragraph = text.substr(start, end - start);
    std::string current;
    std::size_t at = 0;
    while (at < paragraph.size()) {
      std::size_t space = paragraph.find(' ', at);
      if (space == std::string::npos) space = paragraph.size();
      std::string word = paragraph.substr(at, space - at);
      at = space + 1;
      if (word.empty()) continue;
      std::string candidate = current.empty() ? word : current + " " + word;
      if (current.empty() || fits(candidate)) {
        // A word wider than the whole line keeps a line of its own and runs over.
        current = std::move(candidate);
      } else {
        lines.push_back(std::move(current));
        current = std::move(word);
      }
    }
    lines.push_back(std::move(current));
    start = end + 1;
  }
  return lines;
}

SdlPainter::Block* SdlPainter::block(const std::string& text, int pixels, int wrapWidth) {
  std::string key = std::to_string(pixels) + '/' + std::to_string(wrapWidth) + '/' + text;
  if (auto found = blocks_.find(key); found != blocks_.end()) {
    recent_.splice(recent_.begin(), recent_, found->second.recent);
    return &found->second;
  }
  TTF_Font* open = font(pixels);
  if (!open) {
    if (!textFailureNoted_ && log_) {
      log_("text: the font " + fontFile_ + " could not be opened at " + std::to_string(pixels) +
           " pixels (" + TTF_GetError() + "); such text is left out");
    }
    textFailureNoted_ = true;
    return nullptr;
  }
  Block made;
  made.lineSkip = TTF_FontLineSkip(open);
  for (const std::string& line : wrap(open, text, wrapWidth)) {
    Line rendered;
    rendered.height = TTF_FontHeight(open);
    if (!line.empty()) {
      // Rendered white; the colour is a modulation at drawing time.
      SDL_Surface* surface = TTF_RenderUTF8_Blended(open, line.c_str(), {255, 255, 255, 255});
      if (surface) {
        rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        rendered.width = surface->w;
        rendered.height = surface->h;
        SDL_FreeSurface(surface);
      }
      if (!rendered.texture) {
        if (!textFailureNoted_ && log_) {
          log_("text: \"" + line + "\" could not be rendered (" + SDL_GetError() +
               "); such text is left out");
        }
        textFailureNoted_ = true;
      } else {
        SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
      }
    }
    made.lines.push_back(rendered);
  }
  recent_.push_front(key);
  made.recent = recent_.begin();
  Block& stored = blocks_.emplace(std::move(key), std::move(made)).first->second;
  evict();
  // The block just made is the most recent, so eviction never takes it.
  return &stored;
}

void SdlPainter::evict() {
  while (blocks_.size() > blockLimit_ && !recent_.empty()) {
    auto found = blocks_.find(recent_.back());
    if (found != blocks_.end()) {
      for (Line& line : found->second.lines) {
        if (line.texture) SDL_DestroyTexture(line.texture);
      }
      blocks_.erase(found);
    }
    recent_.pop_back();
  }
}

void SdlPainter::text(const std::string& text, const Rect& rect, float size, Color colour,
                      Align align) {
  if (text.empty() || colour.a <= 0 || !(size >= 0.5f)) return;
  if (!fontError_.empty()) {
    if (!textFailureNoted_ && log_) log_("text: " + fontError_ + "; text is left out");
    textFailureNoted_ = true;
    return;
  }
  int pixels = static_cast<int>(std::lround(std::min(size, 2048.0f)));
  int wrapWidth = rect.w >= 1 ? static_cast<int>(std::floor(rect.w)) : 0;
  Block* found = block(text, pixels, wrapWidth);
  if (!found || found->lines.empty()) return;
  const int count = static_cast<int>(found->lines.size());
  float total = static_cast<float>((count - 1) * found->lineSkip + found->lines.back().height);
  float top = rect.y + (rect.h - total) / 2;
  SDL_Color c = sdlColour(colour);
  for (int i = 0; i < count; ++i) {
    const Line& line = found->lines[i];
    if (!line.texture) continue;
    float x = rect.x;
    if (align == Align::Centre) x = rect.x + (rect.w - static_cast<float>(line.width)) / 2;
    if (align == Align::Right) x = rect.x + rect.w - static_cast<float>(line.width);
    // Whole pixels keep the glyphs as sharp as they were rendered.
    SDL_FRect target{std::round(x), std::round(top + static_cast<float>(i * found->lineSkip)),
                     static_cast<float>(line.width), static_cast<float>(line.height)};
    SDL_SetTextureColorMod(line.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(line.texture, c.a);
    SDL_RenderCopyF(renderer_, line.texture, nullptr, &target);
  }
}

}  // namespace platform
