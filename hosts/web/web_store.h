// The web store: the game's integers in the browser's localStorage, each under "dotpattern." and
// its key. A storage that is full or refused (private browsing) keeps the values for this visit
// and says so once on the log.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/store.h"

namespace platform {

class WebStore final : public Store {
 public:
  explicit WebStore(std::function<void(std::string)> log) : log_(std::move(log)) {}

  std::int32_t get(std::string_view key) override;
  void set(std::string_view key, std::int32_t value) override;

 private:
  void refused();

  std::function<void(std::string)> log_;
  // Values the storage would not keep, held for the session; they win over what it holds.
  std::map<std::string, std::int32_t, std::less<>> session_;
  bool refusedNoted_ = false;
};

}  // namespace platform
