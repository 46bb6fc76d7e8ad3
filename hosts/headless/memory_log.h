// The memory log: a log sink that keeps every line in order for a test or a tool to read back.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "platform/log.h"

namespace platform {

// Keeps the whole log of a run; a reader takes the lines in installments with takeLines(), and
// all() still holds every line. With an echo stream each line is also written there as it comes,
// for watching a run live.
class MemoryLog final : public LogSink {
 public:
  explicit MemoryLog(std::ostream* echo = nullptr) : echo_(echo) {}

  void write(std::string line) override {
    if (echo_ != nullptr) *echo_ << line << '\n' << std::flush;
    lines_.push_back(std::move(line));
  }

  // The lines written since the previous take, oldest first.
  std::vector<std::string> takeLines() {
    std::vector<std::string> taken(lines_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                   lines_.end());
    taken_ = lines_.size();
    return taken;
  }

  const std::vector<std::string>& all() const { return lines_; }

 private:
  std::ostream* echo_;
  std::vector<std::string> lines_;
  std::size_t taken_ = 0;
};

}  // namespace platform
