// The memory log: a log sink that keeps the lines a test or a tool has not yet read back.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "hosts/headless/recorded_lines.h"
#include "platform/log.h"

namespace hosts::headless {

// Keeps the lines of a run until a reader takes them, in installments with takeLines() or in
// place through pending(); lines once taken are gone, and an untaken backlog is bounded (see
// RecordedLines). With an echo stream each line is also written there as it comes, for watching
// a run live.
class MemoryLog final : public platform::LogSink {
 public:
  explicit MemoryLog(std::ostream* echo = nullptr) : echo_(echo) {}

  void write(std::string line) override {
    if (echo_ != nullptr) *echo_ << line << '\n' << std::flush;
    pending_.add(std::move(line));
  }

  // The lines written since the previous take, oldest first.
  std::vector<std::string> takeLines() { return pending_.take(); }

  RecordedLines& pending() { return pending_; }

 private:
  std::ostream* echo_;
  RecordedLines pending_;
};

}  // namespace hosts::headless
