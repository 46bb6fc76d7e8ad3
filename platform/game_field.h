// Game-state fields: class-level values that live as long as the process, each with a name and
// an initial value, so a process start can put all of them back and the tools can read them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/shared.h"

namespace platform {

// An int array that knows its length; holders share the same array, so keeping a pattern keeps
// exactly the array the generator made.
using IntArray = Shared<std::vector<int>>;

std::string describeValue(int value);
std::string describeValue(float value);
std::string describeValue(bool value);
std::string describeValue(const std::string& value);
std::string describeValue(const IntArray& value);
template <class T>
std::string describeValue(const Shared<T>& value) {
  return value ? "set" : "none";
}
template <class T>
std::string describeValue(const Weak<T>& value) {
  return value.expired() ? "none" : "set";
}

// Only the scenario runner, the tests and the benches read a field by its name; the page's build
// sets DOTPATTERN_FIELD_NAMES to 0, so that its fields keep no names and the wasm holds none.
// There, name(), find() and names() are left out: a use of them does not link.
#ifndef DOTPATTERN_FIELD_NAMES
#define DOTPATTERN_FIELD_NAMES 1
#endif

// A field's name is a text that lasts as long as the process (a literal, or a name joined at
// compile time), so the fields of the game state are made at start without building a string.
class FieldBase {
 public:
  explicit FieldBase(const char* name);
  FieldBase(const FieldBase&) = delete;
  FieldBase& operator=(const FieldBase&) = delete;

  std::string_view name() const;
  virtual std::string describe() const = 0;
  virtual void reset() = 0;

 protected:
  // A field ends as the Field it is, never through its base: no virtual destructor is needed.
  ~FieldBase();

#if DOTPATTERN_FIELD_NAMES
 private:
  const char* name_;
#endif
};

// Every field of the game state, by its "Class.field" name.
namespace game_state {
void resetAll();
const FieldBase* find(std::string_view name);
std::vector<std::string> names();
}  // namespace game_state

// One class-level field: reads and writes like the value it holds.
template <class T>
class Field final : public FieldBase {
 public:
  Field(const char* name, T initial) : FieldBase(name), initial_(initial), value_(initial) {}

  operator const T&() const { return value_; }
  const T& get() const { return value_; }
  T& get() { return value_; }
  // Like the value it holds: a held pointer is dereferenced, anything else is the value.
  decltype(auto) operator*() const {
    if constexpr (requires { *value_; }) {
      return *value_;
    } else {
      return (value_);
    }
  }
  decltype(auto) operator*() {
    if constexpr (requires { *value_; }) {
      return *value_;
    } else {
      return (value_);
    }
  }
  // Reaches through a held pointer (an array's size) or into the value itself (a text's length).
  auto operator->() const {
    if constexpr (requires { value_.operator->(); }) {
      return value_.operator->();
    } else {
      return &value_;
    }
  }
  auto operator->() {
    if constexpr (requires { value_.operator->(); }) {
      return value_.operator->();
    } else {
      return &value_;
    }
  }

  // Fields copy values between each other (the dots take the generator's very array).
  Field& operator=(const Field& other) {
    if (this != &other) value_ = other.value_;
    return *this;
  }
  Field& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  template <class U>
  Field& operator+=(const U& step) {
    value_ += step;
    return *this;
  }
  template <class U>
  Field& operator-=(const U& step) {
    value_ -= step;
    return *this;
  }
  Field& operator++() {
    ++value_;
    return *this;
  }
  Field& operator--() {
    --value_;
    return *this;
  }

  std::string describe() const override { return describeValue(value_); }
  void reset() override { value_ = initial_; }

 private:
  T initial_;
  T value_;
};

}  // namespace platform
