// Writes a store's medium has not taken yet, one a key, shared by the native and the web store.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

struct KeptWrite {
  std::int32_t value;
  bool atLeast;  // written unless the medium holds a greater value: a best-of write
};
using KeptWrites = std::map<std::string, KeptWrite, std::less<>>;

// The value a key holds once `write` reaches a medium that held `stored`.
inline std::int32_t afterWrite(std::int32_t stored, KeptWrite write) {
  return write.atLeast ? std::max(stored, write.value) : write.value;
}

// Adds a write for `key` to the kept ones: a plain write replaces what was kept, a best-of write
// raises it (and a plain write raised so stays plain, since the medium's value no longer counts).
inline void keepWrite(KeptWrites& writes, std::string_view key, KeptWrite write) {
  auto it = writes.find(key);
  if (it == writes.end()) {
    writes.emplace(std::string(key), write);
  } else {
    it->second = {afterWrite(it->second.value, write), it->second.atLeast && write.atLeast};
  }
}

}  // namespace platform
