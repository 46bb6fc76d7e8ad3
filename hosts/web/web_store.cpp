// The web store's reads and writes through localStorage, and the writes it keeps for later.
#include "hosts/web/web_store.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "hosts/web/web_js.h"
#include "platform/first_of.h"

namespace hosts::web {
namespace {

// Storage refusals rarely mend within seconds; trying again is a cheap JavaScript call.
constexpr double kRetryMilliseconds = 2000;
constexpr const char* kTrouble = "Progress not saved yet: this browser refuses to store it";

// A row's value: decimal digits with an optional minus sign, within 32 bits (the page sends only
// plain integers); nothing for anything else. Read here rather than by std::from_chars, whose
// tables and code would add half a kilobyte to the page for the one number it reads.
std::optional<std::int32_t> rowValue(std::string_view text) {
  const bool minus = !text.empty() && text.front() == '-';
  if (minus) text.remove_prefix(1);
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::int64_t value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + (digit - '0');
  }
  if (minus) value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

void WebStore::watch() {
  dp_store_watch();
}

std::optional<std::int32_t> WebStore::read(std::string_view key) {
  const Item* held = find(key);
  // A plain write kept wins over whatever the storage holds: no need to read it.
  if (held && held->keeping && !held->kept.atLeast) return held->kept.value;
  if (!loaded_) {
    if (!load()) return std::nullopt;
    held = find(key);
  }
  if (!held) return 0;
  return held->keeping ? afterWrite(held->value, held->kept) : held->value;
}

void WebStore::set(std::string_view key, std::int32_t value) {
  keep(key, {value, false});
}

void WebStore::keepAtLeast(std::string_view key, std::int32_t value, std::int32_t most) {
  keep(key, {value, true, most});
}

std::int32_t WebStore::unsaved(std::string_view key) const {
  const Item* held = find(key);
  return held && held->keeping ? held->kept.value : 0;
}

void WebStore::catchUp() {
  if (dp_store_changed() == 1) loaded_ = false;
  if (pending_ && emscripten_get_now() >= nextTry_) flush();
}

std::string WebStore::trouble() const {
  return troubled_ ? kTrouble : "";
}

WebStore::Item& WebStore::item(std::string_view key) {
  return items_.try_emplace(std::string(key)).first->second;
}

const WebStore::Item* WebStore::find(std::string_view key) const {
  auto at = items_.find(key);
  return at != items_.end() ? &at->second : nullptr;
}

void WebStore::keep(std::string_view key, KeptWrite write) {
  Item& held = item(key);
  held.kept = held.keeping ? joined(held.kept, write) : write;
  held.keeping = true;
  pending_ = true;
  flush();
}

void WebStore::flush() {
  for (auto& [key, held] : items_) {
    if (!held.keeping) continue;
    std::optional<std::int32_t> now = held.kept.atLeast ? stored(key, held) : 0;
    if (!now) return refused();
    const std::int32_t value = afterWrite(*now, held.kept);
    if (dp_store_set(key.c_str(), value) != 1) return refused();
    held.value = value;
    held.keeping = false;
  }
  pending_ = false;
  if (troubled_) log_.write("the browser keeps the game's progress again; kept changes written");
  troubled_ = false;
}

std::optional<std::int32_t> WebStore::stored(const std::string& key, Item& held) {
  int value = 0;
  const int found = dp_store_get(key.c_str(), &value);
  if (found < 0) {
    refused();
    return std::nullopt;
  }
  held.value = found == 1 ? value : 0;
  return held.value;
}

bool WebStore::load() {
  char* rows = dp_store_rows();
  if (!rows) {
    refused();
    return false;
  }
  for (auto& [key, held] : items_)
    held.value = 0;
  std::string_view rest(rows);
  while (!rest.empty()) {
    const std::string_view line = rest.substr(0, platform::firstOf(rest, "\n"));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    const std::size_t space = platform::firstOf(line, " ");
    if (space == line.size()) continue;
    if (const std::optional<std::int32_t> value = rowValue(line.substr(space + 1)))
      item(line.substr(0, space)).value = *value;
  }
  std::free(rows);
  loaded_ = true;
  return true;
}

void WebStore::refused() {
  nextTry_ = emscripten_get_now() + kRetryMilliseconds;
  if (troubled_) return;
  troubled_ = true;
  log_.write(
      "the browser does not keep the game's progress (storage full or refused); it is kept and "
      "saved when the browser takes it");
}

}  // namespace hosts::web
