// The persistent integer store: what the game keeps between runs, read by key and written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Store {
 public:
  virtual ~Store() = default;

  // The stored value; a key that was never written reads as 0. Nothing when the medium cannot
  // answer now (a lock held by another program, a failing disk): that is not the same as 0, and a
  // best-of write must not take it for "nothing stored".
  virtual std::optional<std::int32_t> read(std::string_view key) = 0;
  // The plain read of the screens: a key never written, or one that cannot be read now, is 0.
  std::int32_t get(std::string_view key) { return read(key).value_or(0); }

  // Every write is durable before it returns or, when the medium refuses it, kept and written
  // as soon as the medium takes writes again.
  virtual void set(std::string_view key, std::int32_t value) = 0;
  // Writes `value` unless a greater one is stored: the best-of write for a key whose stored value
  // could not be read. Kept and retried like set(), and never lowers what the medium holds.
  virtual void keepAtLeast(std::string_view key, std::int32_t value) = 0;

  // Writes what the medium refused earlier, if it takes writes again; cheap when there is nothing
  // to write or the next try is not due. The engine calls it once a frame.
  virtual void catchUp() {}
  // One short line for the player while progress cannot be kept; empty while all is well.
  virtual std::string trouble() const { return {}; }
};

}  // namespace platform
