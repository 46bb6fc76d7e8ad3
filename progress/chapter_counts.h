// The chapter choice screen's counts: each chapter's gold medals out of its levels, or, while it
// is closed, what opens it; written on labels beside the chapter buttons.
#pragma once

#include "platform/component.h"

// After the chapter locks, whose closed buttons and classic gold counts it reads.
class chapterCounts final : public platform::Component {
 public:
  void onCreate() override;
};
