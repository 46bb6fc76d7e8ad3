// The engine's shared owner and watcher: when a thing ends, as what it ends, and owners of itself.
#include "platform/shared.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Shared;
using platform::Weak;

// Notes each thing's end by its name, so a test sees when and as what it ended.
struct Base {
  explicit Base(std::vector<std::string>& ends, std::string name)
      : ends_(ends), name_(std::move(name)) {}
  Base(const Base&) = delete;
  Base& operator=(const Base&) = delete;
  virtual ~Base() { ends_.push_back(name_); }

 protected:
  std::vector<std::string>& ends_;
  std::string name_;
};

struct Derived final : Base {
  using Base::Base;
  ~Derived() override { ends_.push_back(name_ + " as derived"); }
};

struct Self final : Base, platform::SharedFromThis<Self> {
  using Base::Base;
};

TEST(Shared, TheThingEndsWithItsLastOwnerAsTheClassItWasMade) {
  std::vector<std::string> ends;
  Weak<Base> watcher;
  {
    Shared<Base> first = platform::makeShared<Derived>(ends, "made together");
    Shared<Base> apart(static_cast<Base*>(new Derived(ends, "made apart")));
    watcher = first;
    Shared<Base> second = first;
    EXPECT_EQ(first.use_count(), 2);
    first.reset();
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(watcher.expired());
    EXPECT_EQ(watcher.lock().get(), second.get());
    Shared<Base> moved = std::move(second);
    EXPECT_EQ(second, nullptr);  // NOLINT(bugprone-use-after-move): a moved-from owner is empty
    EXPECT_EQ(moved.use_count(), 1);
  }
  // The last declared ends first: `moved`, which holds the one made together.
  EXPECT_EQ(ends, (std::vector<std::string>{"made together as derived", "made together",
                                            "made apart as derived", "made apart"}));
  EXPECT_TRUE(watcher.expired());
  EXPECT_EQ(watcher.lock(), nullptr);
}

TEST(Shared, AThingHandsOutOwnersOfItselfOnceItHasOne) {
  std::vector<std::string> ends;
  for (bool together : {true, false}) {
    SCOPED_TRACE(together ? "made together" : "made apart");
    Shared<Self> owner =
        together ? platform::makeShared<Self>(ends, "self") : Shared<Self>(new Self(ends, "self"));
    Weak<Self> self = owner->weak_from_this();
    Shared<Self> again = owner->shared_from_this();
    EXPECT_EQ(again.get(), owner.get());
    EXPECT_EQ(owner.use_count(), 2);
    again.reset();
    owner.reset();
    // The thing's own watcher does not keep it: it ends with its last owner.
    EXPECT_TRUE(self.expired());
  }
  EXPECT_EQ(ends, (std::vector<std::string>{"self", "self"}));
}

}  // namespace
