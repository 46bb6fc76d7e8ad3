// `StoreNotice::now` on the page: the page's own clock, as the C++ steady clock would bring its
// clock_gettime into the JavaScript.
#include <emscripten/emscripten.h>

#include "hosts/common/store_notice.h"

namespace hosts {

double StoreNotice::now() {
  return emscripten_get_now() / 1000;
}

}  // namespace hosts
