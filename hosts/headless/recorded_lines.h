// Recorded lines: what a headless service has written down and a reader has not yet taken,
// bounded so that a long run which never reads them keeps a flat memory.
#pragma once

#include <cstddef>
#include <deque>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace hosts::headless {

// The lines not yet taken, oldest first. Past kKept of them the oldest goes and is counted in
// dropped(), so a reader can say that it missed some; a reader that takes as it goes misses none.
class RecordedLines {
 public:
  // Far more than a level or an arcade run writes between two looks at the log; about a megabyte
  // of the game's lines.
  static constexpr std::size_t kKept = 10000;

  void add(std::string line) {
    if (lines_.size() == kKept) {
      lines_.pop_front();
      ++dropped_;
    }
    lines_.push_back(std::move(line));
  }

  // Every line not yet taken, leaving none; the count of dropped lines starts again at 0.
  std::vector<std::string> take() {
    std::vector<std::string> taken(std::make_move_iterator(lines_.begin()),
                                   std::make_move_iterator(lines_.end()));
    clear();
    return taken;
  }

  // For a reader that consumes them in place (up to a match, say).
  std::deque<std::string>& lines() { return lines_; }
  const std::deque<std::string>& lines() const { return lines_; }

  // Lines that went before anyone took them, since the last take or clear.
  std::size_t dropped() const { return dropped_; }
  // The reader has consumed everything up to the latest line, the dropped ones included.
  void forgetDropped() { dropped_ = 0; }
  void clear() {
    lines_.clear();
    dropped_ = 0;
  }

 private:
  std::deque<std::string> lines_;
  std::size_t dropped_ = 0;
};

}  // namespace hosts::headless
