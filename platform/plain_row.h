// `PlainRow<T>`: a growable row of plain values (pointer events, points), grown by one function
// over bytes for every such row.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <type_traits>

namespace platform {

// A row's bytes, which know nothing of the values' type: std::vector brings its own growth path
// for each element type, which these functions over bytes replace for values copied as bytes.
class PlainBytes {
 public:
  PlainBytes(const PlainBytes&) = delete;
  PlainBytes& operator=(const PlainBytes&) = delete;

 protected:
  PlainBytes() = default;
  PlainBytes(PlainBytes&& other) noexcept { swap(other); }
  ~PlainBytes();

  // Makes room for one more value of `valueBytes` in a full row (twice its room, as a vector
  // grows). Stops the game with an error line when memory runs out.
  void growOne(std::size_t valueBytes);
  // Takes value `at` off; the ones after it move up.
  void erase(std::size_t at, std::size_t valueBytes);
  void swap(PlainBytes& other) noexcept;

  void* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t room_ = 0;
};

// What a plain row holds: values whose bytes are the whole value, in a block from malloc.
template <class T>
concept CopiedAsBytes = std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T> &&
                        alignof(T) <= alignof(std::max_align_t);

// Values copied as bytes, kept in order. It has only what its rows need: appending, reading in
// place, emptying, and taking one off.
template <CopiedAsBytes T>
class PlainRow : PlainBytes {
 public:
  PlainRow() = default;
  PlainRow(std::initializer_list<T> values) {
    for (const T& value : values)
      push_back(value);
  }
  PlainRow(const PlainRow& other) : PlainBytes() {
    for (const T& value : other)
      push_back(value);
  }
  PlainRow(PlainRow&& other) noexcept = default;
  PlainRow& operator=(PlainRow other) noexcept {
    PlainBytes::swap(other);
    return *this;
  }
  ~PlainRow() = default;

  // Taken by value: one of the row's own values stays whole while the row grows.
  void push_back(T value) {
    if (size_ == room_) growOne(sizeof(T));
    static_cast<T*>(data_)[size_++] = value;
  }
  // Takes value `at` off; the ones after it move up.
  void erase(std::size_t at) { PlainBytes::erase(at, sizeof(T)); }
  void swap(PlainRow& other) noexcept { PlainBytes::swap(other); }
  void clear() { size_ = 0; }

  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  T* data() { return static_cast<T*>(data_); }
  const T* data() const { return static_cast<const T*>(data_); }
  T* begin() { return data(); }
  T* end() { return begin() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return begin() + size_; }
  T& operator[](std::size_t i) { return begin()[i]; }
  const T& operator[](std::size_t i) const { return begin()[i]; }
  const T& front() const { return begin()[0]; }
  const T& back() const { return begin()[size_ - 1]; }
};

}  // namespace platform
