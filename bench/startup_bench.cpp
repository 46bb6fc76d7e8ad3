// The start-up of the game to its first frame on screen, against a bare SDL program that opens
// the same window (450×800, resizable, HiDPI-aware) and presents one cleared frame. Both run on
// an Xvfb server this benchmark starts, drawn in software: one warm-up run each, then timed runs
// taking turns, game and bare, and the medians of each; the figure that matters is the ratio of
// the two medians.
//
// Both clocks stop at the first present: the game says "dotpattern: first frame presented" (with
// --verbose) right after its first SDL_RenderPresent, the bare program "presented" after its one.
// Built with DOTPATTERN_BARE_WINDOW this file is the bare program (startup_bare); otherwise it is
// the benchmark.
#include <SDL.h>
#ifndef DOTPATTERN_BARE_WINDOW
#include <benchmark/benchmark.h>
#endif
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>
#include "tests/virtual_display.h"

namespace {

using Clock = std::chrono::steady_clock;

#ifndef DOTPATTERN_BARE_WINDOW
using testing_support::VirtualDisplay;

// Starts `program` on the display and returns the seconds until it writes `line` on its standard
// error, then ends it; nothing when it does not within 30 s.
std::optional<double> secondsToLine(const std::string& display, const std::string& program,
                                    const std::vector<std::string>& args, const std::string& line,
                                    const std::filesystem::path& home) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const Clock::time_point start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], STDERR_FILENO);
    close(fds[1]);
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
      argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(fds[1]);
  std::optional<double> seconds;
  std::string text;
  const Clock::time_point end = start + std::chrono::seconds(30);
  while (!seconds && Clock::now() < end) {
    pollfd ready{fds[0], POLLIN, 0};
    if (poll(&ready, 1, 100) != 1) continue;
    char buffer[512];
    ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.find(line + "\n") != std::string::npos) {
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
  }
  if (!seconds) std::cerr << program << " did not say \"" << line << "\":\n" << text << '\n';
  kill(pid, SIGTERM);
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  return seconds;
}

double median(std::vector<double> runs) {
  std::sort(runs.begin(), runs.end());
  std::size_t mid = runs.size() / 2;
  return runs.size() % 2 != 0 ? runs[mid] : (runs[mid - 1] + runs[mid]) / 2;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
    state.SkipWithError("Xvfb is not installed (Debian: xvfb)");
    return;
  }
  VirtualDisplay display;
  if (display.name().empty()) {
    state.SkipWithError("Xvfb did not start");
    return;
  }
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("dotpattern-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(home);
  auto bare = [&] { return secondsToLine(display.name(), DOTPATTERN_BARE, {}, "presented", home); };
  auto game = [&] {
    return secondsToLine(display.name(), DOTPATTERN_GAME, {"--verbose"},
                         "dotpattern: first frame presented", home);
  };
  // Runs of each, taking turns, so a busy moment of the machine falls on both alike.
  constexpr int kRuns = 9;
  std::vector<double> bareRuns, gameRuns;
  bool failed = false;
  for (auto _ : state) {
    // Warm-up: the programs, the libraries and fontconfig's cache in memory for both alike.
    bare();
    game();
    for (int run = 0; run < kRuns && !failed; ++run) {
      std::optional<double> b = bare(), g = game();
      failed = !b || !g;
      if (!failed) {
        bareRuns.push_back(*b);
        gameRuns.push_back(*g);
      }
    }
    if (failed) break;
    state.SetIterationTime(median(gameRuns));
  }
  std::filesystem::remove_all(home);
  if (failed) {
    state.SkipWithError("a program did not show its first frame (see above)");
    return;
  }
  state.counters["bare_ms"] = median(bareRuns) * 1000;
  state.counters["game_ms"] = median(gameRuns) * 1000;
  state.counters["ratio"] = median(gameRuns) / median(bareRuns);
  state.counters["runs"] = kRuns;
}
BENCHMARK(BM_StartupToFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif

}  // namespace

#ifdef DOTPATTERN_BARE_WINDOW
namespace {

// The bare program: what any SDL game does before its first frame, and nothing more.
int bareWindow() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "bare: " << SDL_GetError() << '\n';
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450,
                                        800, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
             : nullptr;
  if (!renderer) {
    std::cerr << "bare: " << SDL_GetError() << '\n';
    SDL_Quit();
    return 1;
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  SDL_SetRenderDrawColor(renderer, 0x1f, 0x2b, 0x4d, 0xff);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::cerr << "presented" << std::endl;
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int main() {
  return bareWindow();
}
#endif
