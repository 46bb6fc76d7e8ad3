// The web store's reads and writes through localStorage, and the writes it keeps for later.
#include "hosts/web/web_store.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "hosts/web/web_js.h"

namespace hosts::web {
namespace {

// Storage refusals rarely mend within seconds; trying again is a cheap JavaScript call.
constexpr std::chrono::seconds kRetryPause{2};
constexpr const char* kTrouble = "Progress not saved yet: this browser refuses to store it";

}  // namespace

WebStore::WebStore(platform::LogSink& log) : log_(log) {
  dp_store_watch();
}

std::optional<std::int32_t> WebStore::read(std::string_view key) {
  auto held = kept_.find(key);
  if (held != kept_.end() && !held->second.atLeast) return held->second.value;
  if (!loaded_ && !load()) return std::nullopt;
  auto row = rows_.find(key);
  const std::int32_t value = row != rows_.end() ? row->second : 0;
  return held != kept_.end() ? afterWrite(value, held->second) : value;
}

void WebStore::set(std::string_view key, std::int32_t value) {
  keepWrite(kept_, key, {value, false});
  flush();
}

void WebStore::keepAtLeast(std::string_view key, std::int32_t value, std::int32_t most) {
  keepWrite(kept_, key, {value, true, most});
  flush();
}

std::int32_t WebStore::unsaved(std::string_view key) const {
  return keptValue(kept_, key);
}

void WebStore::catchUp() {
  if (dp_store_changed() == 1) loaded_ = false;
  if (!kept_.empty() && std::chrono::steady_clock::now() >= nextTry_) flush();
}

std::string WebStore::trouble() const {
  return troubled_ ? kTrouble : "";
}

void WebStore::flush() {
  while (!kept_.empty()) {
    auto it = kept_.begin();
    std::optional<std::int32_t> now = it->second.atLeast ? stored(it->first) : 0;
    if (!now) return refused();
    const std::int32_t value = afterWrite(*now, it->second);
    if (dp_store_set(it->first.c_str(), value) != 1) return refused();
    if (loaded_) rows_[it->first] = value;
    kept_.erase(it);
  }
  if (troubled_) log_.write("the browser keeps the game's progress again; kept changes written");
  troubled_ = false;
}

std::optional<std::int32_t> WebStore::stored(const std::string& key) {
  int value = 0;
  const int found = dp_store_get(key.c_str(), &value);
  if (found < 0) {
    refused();
    return std::nullopt;
  }
  if (found != 1) value = 0;
  if (loaded_) rows_[key] = value;
  return value;
}

bool WebStore::load() {
  std::string text(1024, '\0');
  int length = 0;
  while ((length = dp_store_rows(text.data(), static_cast<int>(text.size()))) >=
         static_cast<int>(text.size()))
    text.resize(static_cast<std::size_t>(length) + 1);
  if (length < 0) {
    refused();
    return false;
  }
  rows_.clear();
  std::string_view rest(text.data(), static_cast<std::size_t>(length));
  while (!rest.empty()) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    const std::size_t space = line.find(' ');
    std::int32_t value = 0;
    if (space == std::string_view::npos ||
        std::from_chars(line.data() + space + 1, line.data() + line.size(), value).ec !=
            std::errc{})
      continue;
    // Keyed as flush() and stored() key the rows, which the page then carries one way of only.
    const std::string key(line.substr(0, space));
    rows_[key] = value;
  }
  loaded_ = true;
  return true;
}

void WebStore::refused() {
  nextTry_ = std::chrono::steady_clock::now() + kRetryPause;
  if (troubled_) return;
  troubled_ = true;
  log_.write(
      "the browser does not keep the game's progress (storage full or refused); it is kept and "
      "saved when the browser takes it");
}

}  // namespace hosts::web
