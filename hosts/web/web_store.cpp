// The web store's reads and writes through localStorage, and its session fallback.
#include "hosts/web/web_store.h"

#include "hosts/web/web_js.h"

namespace platform {

std::int32_t WebStore::get(std::string_view key) {
  if (auto held = session_.find(key); held != session_.end()) return held->second;
  int value = 0;
  std::string name(key);
  int found = dp_store_get(name.c_str(), &value);
  if (found < 0) refused();
  return found == 1 ? value : 0;
}

void WebStore::set(std::string_view key, std::int32_t value) {
  std::string name(key);
  if (dp_store_set(name.c_str(), value) == 1) {
    session_.erase(name);
    return;
  }
  session_[name] = value;
  refused();
}

void WebStore::refused() {
  if (refusedNoted_) return;
  refusedNoted_ = true;
  if (log_)
    log_(
        "the browser does not keep the game's progress (storage full or refused); it lasts for "
        "this visit");
}

}  // namespace platform
