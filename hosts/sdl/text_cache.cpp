// The SDL painter's text: wrapped by words, rendered white once and tinted when drawn; no shapes.
#include "hosts/sdl/text_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "hosts/sdl/sdl_colour.h"

namespace hosts::sdl {

using namespace platform;
namespace {

// Text is rendered once per font size; a window dragged through many sizes keeps only so many.
constexpr std::size_t kMaxFontSizes = 16;
constexpr int kProbeFontPixels = 16;

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile,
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

TextCache::~TextCache() {
  dropTextures();
  for (auto& [pixels, open] : fonts_)
    TTF_CloseFont(open);
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

void TextCache::setLimit(std::size_t blocks) {
  blockLimit_ = std::max<std::size_t>(blocks, 1);
  evict();
}

void TextCache::dropTextures() {
  for (auto& [key, cached] : blocks_) {
    for (Line& line : cached.lines) {
      if (line.texture) SDL_DestroyTexture(line.texture);
    }
  }
  blocks_.clear();
  recent_.clear();
}

TTF_Font* TextCache::font(int pixels) {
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

std::vector<std::string> TextCache::wrap(TTF_Font* open, const std::string& text,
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
      std::string candidate = current;
      if (!candidate.empty()) candidate += ' ';
      candidate += word;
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

TextCache::Block* TextCache::block(const std::string& text, int pixels, int wrapWidth) {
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

void TextCache::evict() {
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

void TextCache::draw(const std::string& text, const Rect& rect, float size, Color colour,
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

}  // namespace hosts::sdl
