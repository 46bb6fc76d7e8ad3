// The engine's log: plain lines, kept in order by the host.
#pragma once

#include <string>

namespace platform {

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(std::string line) = 0;
};

}  // namespace platform
