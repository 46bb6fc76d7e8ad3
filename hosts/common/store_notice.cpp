// When the line about progress that cannot be kept is shown, and which line.
#include "hosts/common/store_notice.h"

#include <chrono>
#include <utility>

namespace hosts {

using namespace platform;

std::string_view StoreNotice::line(const Store& store) {
  if (done_) return {};
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return line(store.trouble(), std::chrono::duration<double>(now).count());
}

std::string_view StoreNotice::line(std::string trouble, double seconds) {
  if (done_) return {};
  if (shownSince_ >= 0) {
    if (seconds - shownSince_ < kForSeconds) return shown_;
    done_ = true;  // once a session: the log keeps every later spell
    return {};
  }
  if (trouble.empty()) {
    troubleSince_ = -1;
    return {};
  }
  if (troubleSince_ < 0) troubleSince_ = seconds;
  if (seconds - troubleSince_ < kAfterSeconds) return {};
  shown_ = std::move(trouble);
  shownSince_ = seconds;
  return shown_;
}

}  // namespace hosts
