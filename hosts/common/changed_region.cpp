// Telling two frames' calls apart (the calls both have, kept in the same order, are the longest
// increasing run of their places) and drawing a frame within a rectangle.
#include "hosts/common/changed_region.h"

#include <algorithm>
#include <cstdint>

namespace hosts {

using namespace platform;
namespace {

float area(const Rect& r) {
  return r.w * r.h;
}

bool empty(const Rect& r) {
  return !(r.w > 0 && r.h > 0);
}

Rect intersect(const Rect& a, const Rect& b) {
  float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  float right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
  return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

// Touching or overlapping: one rectangle costs no more pixels than the two side by side.
bool touch(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// One flag a call, as the same whole numbers the calls' places are: a vector<bool>'s bit packing,
// or a vector of chars, is code of its own, for a few hundred calls.
using Flags = std::vector<std::size_t>;

// Marks in `kept` (the calls of `before`, then those of `after`) every call that both frames draw
// in the same order: each call of `after` is paired with the same call of `before` (the first not
// yet paired), and of the pairs the longest run whose places in `before` rise with those in `after`
// is kept.
void markKept(const std::vector<PaintMark>& before, const std::vector<PaintMark>& after,
              Flags& kept) {
  // Each call's places in `before`, first to last, as a list through `later`; the lists are
  // found by the call's number in a table open-addressed on it, at most half full. The page
  // carries no hash table of the library's, which would bring its own prime table and code.
  const std::size_t none = before.size();
  std::size_t slots = 4;
  while (slots < 2 * before.size())
    slots *= 2;
  // A slot's call, by its first place in `before` (none: the slot is free), and its first place
  // not yet paired.
  // One table for the three lists: a slot's first place, then each slot's first place not yet
  // paired, then `later`, each call's next place.
  std::vector<std::size_t> table(2 * slots + before.size(), none);
  std::size_t* const first = table.data();
  std::size_t* const unpaired = first + slots;
  std::size_t* const later = unpaired + slots;
  auto slotOf = [&](std::uint64_t call) {
    auto slot = static_cast<std::size_t>(call ^ (call >> 32)) & (slots - 1);
    while (first[slot] != none && before[first[slot]].call != call)
      slot = (slot + 1) & (slots - 1);
    return slot;
  };
  for (std::size_t i = before.size(); i-- > 0;) {
    const std::size_t slot = slotOf(before[i].call);
    later[i] = first[slot];
    first[slot] = unpaired[slot] = i;
  }
  std::vector<std::size_t> fromAfter, fromBefore;
  for (std::size_t j = 0; j < after.size(); ++j) {
    std::size_t& next = unpaired[slotOf(after[j].call)];
    if (next == none) continue;
    fromAfter.push_back(j);
    fromBefore.push_back(next);
    next = later[next];
  }
  // The longest increasing run of fromBefore, by patience: tails[k] ends the best run of k + 1.
  std::vector<std::size_t> tails, previous(fromBefore.size());
  for (std::size_t p = 0; p < fromBefore.size(); ++p) {
    auto at =
        std::lower_bound(tails.begin(), tails.end(), fromBefore[p],
                         [&](std::size_t t, std::size_t value) { return fromBefore[t] < value; });
    previous[p] = at == tails.begin() ? p : *(at - 1);
    if (at == tails.end())
      tails.push_back(p);
    else
      *at = p;
  }
  if (tails.empty()) return;
  for (std::size_t p = tails.back();; p = previous[p]) {
    kept[fromBefore[p]] = 1;
    kept[before.size() + fromAfter[p]] = 1;
    if (previous[p] == p) break;
  }
}

// Adds `r` to `rects`, joined with every rectangle it touches.
void add(PlainRow<Rect>& rects, Rect r) {
  for (std::size_t i = 0; i < rects.size();) {
    if (touch(rects[i], r)) {
      r = unite(rects[i], r);
      rects.erase(i);
      i = 0;
    } else {
      ++i;
    }
  }
  rects.push_back(r);
}

bool inside(const Rect& a, const Rect& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

// The canvas works out a shape's soft edge pixels otherwise when the clip cuts the shape than when
// it holds it whole (a shade or a few off), so a frame painted in parts would not be the frame
// painted whole. Each rectangle grows until every call of the frame it reaches lies inside it,
// but for a call drawn the same when cut (the clear, a text), one the rectangle meets only where
// it covers every pixel, and one over the whole surface (the surface's edges cut it in a whole
// repaint as well).
void holdWholeCalls(PlainRow<Rect>& rects, const std::vector<PaintMark>& marks, const Rect& whole) {
  for (bool grew = true; grew;) {
    grew = false;
    PlainRow<Rect> held;
    for (Rect r : rects) {
      for (const PaintMark& mark : marks) {
        const Rect& b = mark.bounds;
        if (mark.sameWhenCut || empty(b) || empty(intersect(b, r))) continue;
        if (inside(r, mark.solid) || inside(whole, b)) continue;
        const Rect both = unite(r, b);
        if (area(both) > area(r)) {
          r = both;
          grew = true;
        }
      }
      add(held, r);
    }
    rects.swap(held);
  }
}

}  // namespace

Rect unite(const Rect& a, const Rect& b) {
  float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

PlainRow<Rect> changedRegion(const std::vector<PaintMark>& before,
                             const std::vector<PaintMark>& after, ScreenSize surface) {
  Flags kept(before.size() + after.size(), 0);
  markKept(before, after, kept);
  PlainRow<Rect> rects;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const PaintMark& mark = i < before.size() ? before[i] : after[i - before.size()];
    if (!kept[i] && !empty(mark.bounds)) add(rects, mark.bounds);
  }
  const Rect whole{0, 0, static_cast<float>(surface.width), static_cast<float>(surface.height)};
  holdWholeCalls(rects, after, whole);
  // Too many pieces: join the two that cost the fewest extra pixels together, until few are left.
  while (rects.size() > kMostChangedRects) {
    std::size_t a = 0, b = 1;
    float least = -1;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        float extra = area(unite(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
        if (least < 0 || extra < least) {
          least = extra;
          a = i;
          b = j;
        }
      }
    }
    Rect joined = unite(rects[a], rects[b]);
    rects.erase(b);
    rects.erase(a);
    add(rects, joined);
  }
  float changed = 0;
  for (const Rect& r : rects)
    changed += area(r);
  // Most of the surface changed: one pass over all of it costs less than several over parts.
  if (changed >= area(whole) / 2) {
    rects.clear();
    rects.push_back(whole);
  }
  return rects;
}

RegionPainter::RegionPainter(Painter& target, const Rect& area, const std::vector<PaintMark>& marks)
    : target_(target), area_(area), marks_(marks) {
  target_.clip(area_);
}

bool RegionPainter::skip() {
  const std::size_t call = next_++;
  if (hidden_) return true;
  return call < marks_.size() && empty(intersect(marks_[call].bounds, area_));
}

void RegionPainter::clear(Color colour) {
  if (!skip()) target_.clear(colour);
}

void RegionPainter::clip(const Rect& pixels) {
  if (empty(pixels)) {
    unclip();
    return;
  }
  const Rect both = intersect(pixels, area_);
  // Clipped to nothing, the frame draws nothing here until its next clip.
  hidden_ = empty(both);
  if (!hidden_) target_.clip(both);
}

void RegionPainter::unclip() {
  hidden_ = false;
  target_.clip(area_);
}

void RegionPainter::fillRoundedRect(const Rect& rect, float radius, Color colour) {
  if (!skip()) target_.fillRoundedRect(rect, radius, colour);
}

void RegionPainter::strokeRoundedRect(const Rect& rect, float radius, float width, Color colour) {
  if (!skip()) target_.strokeRoundedRect(rect, radius, width, colour);
}

void RegionPainter::fillCircle(Vec2 centre, float radius, Color colour) {
  if (!skip()) target_.fillCircle(centre, radius, colour);
}

void RegionPainter::strokeCircle(Vec2 centre, float radius, float width, Color colour) {
  if (!skip()) target_.strokeCircle(centre, radius, width, colour);
}

void RegionPainter::polyline(std::span<const Vec2> points, float width, Color colour) {
  if (!skip()) target_.polyline(points, width, colour);
}

void RegionPainter::text(const std::string& text, const Rect& rect, float size, Color colour,
                         Align align) {
  if (!skip()) target_.text(text, rect, size, colour, align);
}

}  // namespace hosts
