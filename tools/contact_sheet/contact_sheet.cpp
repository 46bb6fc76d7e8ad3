// contact-sheet: lays pictures side by side in rows on one PNG, each with its caption under it,
// so a reader sees every screen of the game at a glance. The pictures are drawn at their final
// size (by `dotpattern-sim --render` at a small `screen`) and copied as they are, unscaled.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "hosts/sdl/font_lookup.h"

namespace {

constexpr int kGap = 16;
constexpr int kCaptionHeight = 34;
constexpr int kCaptionPixels = 20;
constexpr SDL_Color kCaptionColour{230, 235, 245, 255};
// A shade lighter than the game's letterbox bars, so each phone's outline shows.
constexpr Uint8 kSheet[3] = {0x2a, 0x2e, 0x3a};

struct Tile {
  std::string caption;
  SDL_Surface* picture = nullptr;
};

int fail(const std::string& why) {
  std::fprintf(stderr, "contact-sheet: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    return fail("usage: contact-sheet OUT.png WIDTH CAPTION=PICTURE.png ... (rows break at WIDTH)");
  }
  const std::string out = argv[1];
  const int width = std::atoi(argv[2]);
  if (width <= 0) return fail("the sheet's width must be a number of pixels");
  std::vector<Tile> tiles;
  for (int i = 3; i < argc; ++i) {
    std::string arg = argv[i];
    auto equals = arg.find('=');
    if (equals == std::string::npos) return fail("each picture is CAPTION=FILE, got " + arg);
    SDL_Surface* picture = IMG_Load(arg.substr(equals + 1).c_str());
    if (!picture) return fail("cannot read " + arg.substr(equals + 1) + ": " + IMG_GetError());
    tiles.push_back({arg.substr(0, equals), picture});
  }

  // Rows: as many pictures as fit across, each row as high as its highest picture.
  struct Row {
    std::vector<const Tile*> tiles;
    int width = 0, height = 0;
  };
  std::vector<Row> rows(1);
  for (const Tile& tile : tiles) {
    Row* row = &rows.back();
    int added = row->width + (row->tiles.empty() ? 0 : kGap) + tile.picture->w;
    if (!row->tiles.empty() && added + 2 * kGap > width) {
      rows.emplace_back();
      row = &rows.back();
      added = tile.picture->w;
    }
    row->tiles.push_back(&tile);
    row->width = added;
    row->height = std::max(row->height, tile.picture->h);
  }
  int height = kGap;
  for (const Row& row : rows)
    height += row.height + kCaptionHeight + kGap;

  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB24);
  if (!sheet) return fail(std::string("cannot make the sheet: ") + SDL_GetError());
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, kSheet[0], kSheet[1], kSheet[2]));

  hosts::sdl::FontChoice font = hosts::sdl::findFont();
  TTF_Font* open = nullptr;
  if (font.file.empty() || TTF_Init() != 0 ||
      !(open = TTF_OpenFont(font.file.c_str(), kCaptionPixels))) {
    std::fprintf(stderr, "contact-sheet: no captions, no font: %s\n", font.error.c_str());
  }

  int y = kGap;
  for (const Row& row : rows) {
    int x = (width - row.width) / 2;
    for (const Tile* tile : row.tiles) {
      SDL_Rect at{x, y + (row.height - tile->picture->h), tile->picture->w, tile->picture->h};
      SDL_BlitSurface(tile->picture, nullptr, sheet, &at);
      if (open) {
        if (SDL_Surface* text =
                TTF_RenderUTF8_Blended(open, tile->caption.c_str(), kCaptionColour)) {
          SDL_Rect textAt{x + (tile->picture->w - text->w) / 2,
                          y + row.height + (kCaptionHeight - text->h) / 2, text->w, text->h};
          SDL_BlitSurface(text, nullptr, sheet, &textAt);
          SDL_FreeSurface(text);
        }
      }
      x += tile->picture->w + kGap;
    }
    y += row.height + kCaptionHeight + kGap;
  }
  int saved = IMG_SavePNG(sheet, out.c_str());
  if (open) TTF_CloseFont(open);
  for (Tile& tile : tiles)
    SDL_FreeSurface(tile.picture);
  SDL_FreeSurface(sheet);
  if (saved != 0) return fail("cannot write " + out + ": " + IMG_GetError());
  return 0;
}
