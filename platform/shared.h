// `Shared<T>` and `Weak<T>`: the engine's shared owner and its watcher, as std::shared_ptr and
// std::weak_ptr are used here (one thread, no aliasing, no custom deleters), without the C++
// library's shared count, whose type information brings the page the whole search that a
// dynamic_cast needs though nothing here asks for one.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

template <class T>
class Shared;
template <class T>
class Weak;

namespace shared_detail {

// The counts of one shared thing, and how it ends. `owners` is the number of Shared holding it,
// `holders` that of every Shared and Weak, plus one while there are owners: the thing ends at
// the last owner, the counts at the last holder.
struct Count {
  long owners = 1;
  long holders = 1;
  void (*end)(Count*) = nullptr;      // destroys the thing
  void (*release)(Count*) = nullptr;  // frees the counts (with the thing, when made together)

  void hold() { ++holders; }
  void own() { ++owners; }
  void letGo() {
    if (--holders == 0) release(this);
  }
  void disown() {
    if (--owners == 0) {
      end(this);
      letGo();
    }
  }
};

// A thing made apart (`Shared<T>(new U)`), deleted as the U it was made.
template <class U>
struct Apart final : Count {
  U* thing;
  explicit Apart(U* made) : thing(made) {
    end = [](Count* c) { delete static_cast<Apart*>(c)->thing; };
    release = [](Count* c) { delete static_cast<Apart*>(c); };
  }
};

// A thing made together with its counts (`makeShared<T>`): one allocation.
template <class T>
struct Together final : Count {
  alignas(T) unsigned char storage[sizeof(T)];
  Together() {
    end = [](Count* c) { static_cast<Together*>(c)->thing()->~T(); };
    release = [](Count* c) { delete static_cast<Together*>(c); };
  }
  T* thing() { return std::launder(reinterpret_cast<T*>(storage)); }
};

}  // namespace shared_detail

template <class T>
class SharedFromThis;

template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): no thing, as for a pointer
  // Takes `made` (from new) for its own, to be deleted as the U it is.
  template <class U>
  explicit Shared(U* made) {
    if (!made) return;
    thing_ = made;
    count_ = new shared_detail::Apart<U>(made);
    linkSelf(made);
  }
  Shared(const Shared& other) : thing_(other.thing_), count_(other.count_) { own(); }
  Shared(Shared&& other) noexcept
      : thing_(std::exchange(other.thing_, nullptr)),
        count_(std::exchange(other.count_, nullptr)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Shared(const Shared<U>& other)  // NOLINT(google-explicit-constructor): as a pointer converts
      : thing_(other.thing_), count_(other.count_) {
    own();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Shared(Shared<U>&& other) noexcept  // NOLINT(google-explicit-constructor): as a pointer converts
      : thing_(std::exchange(other.thing_, nullptr)),
        count_(std::exchange(other.count_, nullptr)) {}
  ~Shared() {
    if (count_) count_->disown();
  }
  Shared& operator=(Shared other) noexcept {
    swap(other);
    return *this;
  }

  void reset() { Shared().swap(*this); }
  void swap(Shared& other) noexcept {
    std::swap(thing_, other.thing_);
    std::swap(count_, other.count_);
  }

  T* get() const { return thing_; }
  T& operator*() const { return *thing_; }
  T* operator->() const { return thing_; }
  explicit operator bool() const { return thing_ != nullptr; }
  long use_count() const { return count_ ? count_->owners : 0; }

  friend bool operator==(const Shared& a, const Shared& b) { return a.thing_ == b.thing_; }
  friend bool operator==(const Shared& a, std::nullptr_t) { return a.thing_ == nullptr; }

 private:
  template <class U>
  friend class Shared;
  template <class U>
  friend class Weak;
  template <class U, class... Args>
  friend Shared<U> makeShared(Args&&... args);
  template <class U, class V>
  friend Shared<U> staticCast(const Shared<V>& from);

  Shared(T* thing, shared_detail::Count* count) : thing_(thing), count_(count) {}
  void own() {
    if (count_) count_->own();
  }
  // A thing that hands out owners of itself learns its counts as its first owner is made.
  template <class U>
  void linkSelf(U* made) {
    if constexpr (std::is_convertible_v<U*, const SharedFromThis<U>*>) {
      static_cast<const SharedFromThis<U>*>(made)->self_ = Weak<U>(made, count_);
    }
  }

  T* thing_ = nullptr;
  shared_detail::Count* count_ = nullptr;
};

template <class T>
class Weak {
 public:
  Weak() = default;
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Weak(const Shared<U>& owner)  // NOLINT(google-explicit-constructor): as std::weak_ptr does
      : thing_(owner.thing_), count_(owner.count_) {
    hold();
  }
  Weak(const Weak& other) : thing_(other.thing_), count_(other.count_) { hold(); }
  Weak(Weak&& other) noexcept
      : thing_(std::exchange(other.thing_, nullptr)),
        count_(std::exchange(other.count_, nullptr)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Weak(const Weak<U>& other)  // NOLINT(google-explicit-constructor): as a pointer converts
      : thing_(other.thing_), count_(other.count_) {
    hold();
  }
  ~Weak() {
    if (count_) count_->letGo();
  }
  Weak& operator=(Weak other) noexcept {
    std::swap(thing_, other.thing_);
    std::swap(count_, other.count_);
    return *this;
  }

  void reset() { *this = Weak(); }
  bool expired() const { return !count_ || count_->owners == 0; }
  // An owner of the thing while it lives; empty once it ended.
  Shared<T> lock() const {
    if (expired()) return {};
    count_->own();
    return Shared<T>(thing_, count_);
  }

 private:
  template <class U>
  friend class Weak;
  template <class U>
  friend class Shared;
  Weak(T* thing, shared_detail::Count* count) : thing_(thing), count_(count) { hold(); }
  void hold() {
    if (count_) count_->hold();
  }

  T* thing_ = nullptr;
  shared_detail::Count* count_ = nullptr;
};

// A class whose things hand out owners of themselves (`shared_from_this`) and watchers
// (`weak_from_this`), linked to their counts when their first owner is made.
template <class T>
class SharedFromThis {
 public:
  Shared<T> shared_from_this() const { return self_.lock(); }
  Weak<T> weak_from_this() const { return self_; }

 protected:
  SharedFromThis() = default;
  SharedFromThis(const SharedFromThis&) {}
  SharedFromThis& operator=(const SharedFromThis&) { return *this; }
  ~SharedFromThis() = default;

 private:
  template <class U>
  friend class Shared;
  mutable Weak<T> self_;
};

// A T made together with its counts, in one allocation.
template <class T, class... Args>
Shared<T> makeShared(Args&&... args) {
  auto* count = new shared_detail::Together<T>();
  T* thing = ::new (static_cast<void*>(count->storage)) T(std::forward<Args>(args)...);
  Shared<T> owner(thing, count);
  owner.linkSelf(thing);
  return owner;
}

// The same thing's owner as a T, which it is known to be (as static_cast says of a pointer).
template <class T, class U>
Shared<T> staticCast(const Shared<U>& from) {
  if (from.count_) from.count_->own();
  return Shared<T>(static_cast<T*>(from.thing_), from.count_);
}

}  // namespace platform
