// The one growth path of every row of plain values.
#include "platform/plain_row.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/error_line.h"

namespace platform {

// Holds a row's values as raw bytes in one malloc block, running no constructors or destructors,
// so a row must pass the same value size on every call.
PlainBytes::~PlainBytes() {
  std::free(data_);
}

void PlainBytes::growOne(std::size_t valueBytes) {
  const std::size_t room = room_ == 0 ? 1 : 2 * room_;
  void* block = std::malloc(room * valueBytes);
  if (!block) {
    errorLine("Dot Pattern: out of memory growing a row of values");
    std::abort();
  }
  // A row's first growth has no old block, and memcpy must not be given null.
  if (size_ != 0) std::memcpy(block, data_, size_ * valueBytes);
  std::free(data_);
  data_ = block;
  room_ = room;
}

void PlainBytes::erase(std::size_t at, std::size_t valueBytes) {
  // Lowered first: erasing at 1 of 5 moves 4 - 1 = 3 values.
  --size_;
  char* place = static_cast<char*>(data_) + at * valueBytes;
  std::memmove(place, place + valueBytes, (size_ - at) * valueBytes);
}

void PlainBytes::swap(PlainBytes& other) noexcept {
  std::swap(data_, other.data_);
  std::swap(size_, other.size_);
  std::swap(room_, other.room_);
}

}  // namespace platform
