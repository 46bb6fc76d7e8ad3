// `StoreNotice::now` on the native hosts: the C++ steady clock.
#include <chrono>

#include "hosts/common/store_notice.h"

namespace hosts {

double StoreNotice::now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace hosts
