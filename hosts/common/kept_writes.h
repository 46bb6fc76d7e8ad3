// Writes a store's medium has not taken yet, one a key, shared by the native and the web store.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace hosts {

struct KeptWrite {
  std::int32_t value;
  bool atLeast;  // written unless the medium holds a greater result: a best-of write
  // A best-of write's range: a stored value outside 0..most is no result and is written over.
  std::int32_t most = 0;
};
using KeptWrites = std::map<std::string, KeptWrite, std::less<>>;

// The value a key holds once `write` reaches a medium that held `stored`.
inline std::int32_t afterWrite(std::int32_t stored, KeptWrite write) {
  const bool result = stored >= 0 && stored <= write.most;
  return write.atLeast && result ? std::max(stored, write.value) : write.value;
}

// The kept write once `write` follows it: a plain write replaces what was kept, a best-of write
// raises it (and a plain write raised so stays plain, since the medium's value no longer counts).
inline KeptWrite joined(KeptWrite kept, KeptWrite write) {
  return {afterWrite(kept.value, write), kept.atLeast && write.atLeast, write.most};
}

// Adds a write for `key` to the kept ones, joined to what was kept for it.
inline void keepWrite(KeptWrites& writes, std::string_view key, KeptWrite write) {
  auto it = writes.find(key);
  if (it == writes.end()) {
    writes.emplace(std::string(key), write);
  } else {
    it->second = joined(it->second, write);
  }
}

// The kept write's value for `key`, the least the medium will hold once it takes it; 0 for none.
inline std::int32_t keptValue(const KeptWrites& writes, std::string_view key) {
  auto it = writes.find(key);
  return it != writes.end() ? it->second.value : 0;
}

}  // namespace hosts
