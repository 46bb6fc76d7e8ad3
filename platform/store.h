// The persistent integer store: what the game keeps between runs, read by key and written.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

class Store {
 public:
  virtual ~Store() = default;
  // A key that was never written reads as 0.
  virtual std::int32_t get(std::string_view key) = 0;
  // Every write is durable before it returns, or (when the medium refuses it) kept for the session.
  virtual void set(std::string_view key, std::int32_t value) = 0;
};

}  // namespace platform
