// An Xvfb server for the window tests and the start-up benchmark, on a display number it picks
// itself, ended with its owner.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testing_support {

class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      int null = open("/dev/null", O_WRONLY);
      if (null >= 0) dup2(null, STDERR_FILENO);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x1000x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // Xvfb writes its display number on the pipe once it takes clients, then a newline in a
    // write of its own: a pipe closed between the two is a fatal error to the server, so the
    // whole line is read and the pipe stays open while the server runs.
    pipe_ = fds[0];
    std::string line;
    pollfd ready{pipe_, POLLIN, 0};
    while (pid_ > 0 && line.find('\n') == std::string::npos && poll(&ready, 1, 20000) == 1) {
      char buffer[32];
      ssize_t got = read(pipe_, buffer, sizeof buffer);
      if (got <= 0) break;
      line.append(buffer, static_cast<std::size_t>(got));
    }
    if (!line.empty() && line.find('\n') != std::string::npos)
      name_ = ":" + std::to_string(std::atoi(line.c_str()));
  }
  ~VirtualDisplay() {
    if (pipe_ >= 0) close(pipe_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // Empty when the server did not start.
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  int pipe_ = -1;
  std::string name_;
};

}  // namespace testing_support
