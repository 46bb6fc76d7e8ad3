// When the line about progress that cannot be kept is shown, and which line.
#include "hosts/common/store_notice.h"

#include <utility>

namespace hosts {

using namespace platform;

std::string_view StoreNotice::line(const Store& store) {
  if (done_) return {};
  return line(store.trouble(), now());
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
