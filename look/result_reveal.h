// A result arriving on its screen: rays burst from the medal, the score grows in with a small
// overshoot; a new best carries a "New best" ribbon, and a level without a medal gets a kind
// word, not an alarm.
#pragma once

#include "platform/design_mapping.h"
#include "platform/painter.h"
#include "platform/widgets.h"

namespace look {

// Paints an image or label the result screens marked; false for any other widget.
bool paintResult(platform::Painter& p, const platform::DesignMapping& m,
                 const platform::Widget& widget, double now, bool motion);

}  // namespace look
