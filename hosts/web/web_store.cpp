// The web store's reads and writes through localStorage, and the writes it keeps for later.
#include "hosts/web/web_store.h"

#include "hosts/web/web_js.h"

namespace hosts::web {
namespace {

// Storage refusals rarely mend within seconds; trying again is a cheap JavaScript call.
constexpr std::chrono::seconds kRetryPause{2};
constexpr const char* kTrouble = "Progress not saved yet: this browser refuses to store it";

}  // namespace

std::optional<std::int32_t> WebStore::read(std::string_view key) {
  auto held = kept_.find(key);
  if (held != kept_.end() && !held->second.atLeast) return held->second.value;
  std::optional<std::int32_t> value = stored(std::string(key));
  if (value && held != kept_.end()) return afterWrite(*value, held->second);
  return value;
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
    kept_.erase(it);
  }
  if (troubled_ && log_) log_("the browser keeps the game's progress again; kept changes written");
  troubled_ = false;
}

std::optional<std::int32_t> WebStore::stored(const std::string& key) {
  int value = 0;
  const int found = dp_store_get(key.c_str(), &value);
  if (found < 0) {
    refused();
    return std::nullopt;
  }
  return found == 1 ? value : 0;
}

void WebStore::refused() {
  nextTry_ = std::chrono::steady_clock::now() + kRetryPause;
  if (troubled_) return;
  troubled_ = true;
  if (log_)
    log_(
        "the browser does not keep the game's progress (storage full or refused); it is kept and "
        "saved when the browser takes it");
}

}  // namespace hosts::web
