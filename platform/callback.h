// `Callback<R(Args...)>`: a callable the engine keeps and calls later (a button's listener, a
// screen's builder, a named operation), moved and never copied.
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

template <class Signature>
class Callback;

// What it holds lives on the heap, reached through two plain functions made for its type: one
// calls it, one deletes it. std::function would add a copy, a type query and a table of virtual
// functions for every lambda the game passes, which the page downloads and the game never uses.
// A moved callback keeps the same held callable, so a call that is running when its callback
// moves (a listener that adds a listener to its own widget) is unharmed.
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): no callback, as for a pointer
  template <class F>
  requires(!std::same_as<std::decay_t<F>, Callback> && std::is_invocable_r_v<R, F&, Args...>)
      Callback(
          F callable) {  // NOLINT(google-explicit-constructor): passed as a lambda, like a function
    // A null function pointer or an empty std::function makes an empty callback.
    if constexpr (std::is_pointer_v<F> || requires { callable.operator bool(); }) {
      if (!callable) return;
    }
    held_ = new F(std::move(callable));
    call_ = &callHeld<F>;
    delete_ = &deleteHeld<F>;
  }
  Callback(Callback&& other) noexcept { swap(other); }
  Callback& operator=(Callback&& other) noexcept {
    Callback moved(std::move(other));
    swap(moved);
    return *this;
  }
  Callback(const Callback&) = delete;
  Callback& operator=(const Callback&) = delete;
  ~Callback() {
    if (held_) delete_(held_);
  }

  explicit operator bool() const { return held_ != nullptr; }
  R operator()(Args... args) const { return call_(held_, std::forward<Args>(args)...); }

 private:
  template <class F>
  static R callHeld(void* held, Args... args) {
    return (*static_cast<F*>(held))(std::forward<Args>(args)...);
  }
  template <class F>
  static void deleteHeld(void* held) {
    delete static_cast<F*>(held);
  }
  void swap(Callback& other) noexcept {
    std::swap(held_, other.held_);
    std::swap(call_, other.call_);
    std::swap(delete_, other.delete_);
  }

  void* held_ = nullptr;
  R (*call_)(void*, Args...) = nullptr;
  void (*delete_)(void*) = nullptr;
};

// Runs the callbacks present when the call began: one may add callbacks to the same list, which
// are called only the next time.
template <class... Args>
void callEach(const std::vector<Callback<void(Args...)>>& callbacks, Args... args) {
  for (std::size_t i = 0, present = callbacks.size(); i < present; ++i)
    callbacks[i](args...);
}

}  // namespace platform
