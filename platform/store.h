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
  // The plain read of the screens: the stored value or, while the medium cannot answer, what
  // this session has written to the key (0 when nothing), so a game that cannot keep its progress
  // still shows what was won since it started.
  std::int32_t get(std::string_view key) {
    const std::optional<std::int32_t> stored = read(key);
    return stored ? *stored : unsaved(key);
  }

  // Every write is durable before it returns or, when the medium refuses it, kept and written
  // as soon as the medium takes writes again.
  virtual void set(std::string_view key, std::int32_t value) = 0;
  // The best-of write of every result the game keeps: in one step on the medium, it keeps the
  // greater of `value` and the stored value where that is an integer within 0..most, and writes
  // `value` over anything else. Kept and retried like set(). It never lowers a result, whatever
  // another copy of the game wrote since this one read the medium.
  virtual void keepAtLeast(std::string_view key, std::int32_t value, std::int32_t most) = 0;
  // What this session wrote to `key` that the medium has not taken yet, as the medium will hold
  // at least once it does; 0 when there is none.
  virtual std::int32_t unsaved(std::string_view) const { return 0; }

  // Writes what the medium refused earlier, if it takes writes again; cheap when there is nothing
  // to write or the next try is not due. The engine calls it once a frame.
  virtual void catchUp() {}
  // One short line for the player while progress cannot be kept; empty while all is well.
  virtual std::string trouble() const { return {}; }
};

}  // namespace platform
