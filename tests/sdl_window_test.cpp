// The SDL host's game in a window on a virtual X display, clicked through with xdotool, and
// without a display.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "platform/types.h"
#include "tests/virtual_display.h"

namespace {

using platform::Rect;
using platform::Vec2;

std::string run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
      out += buffer;
    pclose(pipe);
  }
  return out;
}

bool onPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

using testing_support::VirtualDisplay;

// The game, started with its own home folder on the display, its log kept in a file.
class Game {
 public:
  Game(const std::string& display, const std::filesystem::path& folder) : log_(folder / "log") {
    pid_ = fork();
    if (pid_ == 0) {
      setenv("DISPLAY", display.c_str(), 1);
      unsetenv("WAYLAND_DISPLAY");
      setenv("XDG_DATA_HOME", folder.c_str(), 1);
      // Sound runs through its whole path into SDL's silent driver.
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      // Drawn in software, without OpenGL: the same on every machine, and free of the driver's
      // own leaks, which the sanitizer build would report as the game's.
      setenv("SDL_RENDER_DRIVER", "software", 1);
      setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
      // SDL 2.26 leaves libdbus's connection data behind at exit.
      std::ofstream(folder / "lsan.supp") << "leak:libdbus-1.so\n";
      std::string lsan = std::getenv("LSAN_OPTIONS") ? std::getenv("LSAN_OPTIONS") : "";
      lsan += (lsan.empty() ? "" : ":") + std::string("suppressions=") +
              (folder / "lsan.supp").string();
      setenv("LSAN_OPTIONS", lsan.c_str(), 1);
      std::freopen(log_.c_str(), "w", stderr);
      execl(DOTPATTERN_GAME, DOTPATTERN_GAME, "--verbose", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Game() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  std::string log() const {
    std::ifstream file(log_);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // Waits for a line of the log; false after the time out.
  bool awaitLog(const std::string& line, int seconds = 20) const {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (log().find(line + "\n") != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // The exit status, or -1 when the game did not end in time (or ended by a signal).
  int awaitExit(int seconds = 20) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  pid_t pid() const { return pid_; }

 private:
  std::filesystem::path log_;
  pid_t pid_ = -1;
  bool exited_ = false;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (Debian: xvfb)";
    if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    display = std::make_unique<VirtualDisplay>();
    ASSERT_FALSE(display->name().empty()) << "Xvfb did not start";
    folder = std::filesystem::temp_directory_path() /
             ("dotpattern-window-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    game = std::make_unique<Game>(display->name(), folder);
    ASSERT_TRUE(game->awaitLog("dotpattern: screen Home")) << game->log();
    xdotool = "DISPLAY=" + display->name() + " timeout 20 xdotool ";
    window = run(xdotool + "search --sync --all --pid " + std::to_string(game->pid()) +
                 " --name '^Dot Pattern$' | head -1");
    ASSERT_FALSE(window.empty());
    window.pop_back();  // the newline
    std::istringstream geometry(run(xdotool + "getwindowgeometry --shell " + window));
    std::string line;
    while (std::getline(geometry, line)) {
      if (line.rfind("WIDTH=", 0) == 0) width = std::stof(line.substr(6));
      if (line.rfind("HEIGHT=", 0) == 0) height = std::stof(line.substr(7));
    }
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
  }
  void TearDown() override {
    game.reset();
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }

  // Clicks the middle of a rectangle of the 720x1280 design, fitted into the window at 9:16 with
  // bars on the long sides, as the game's camera does.
  void click(Rect design) {
    float scale = std::min(width / 720, height / 1280);
    float left = (width - 720 * scale) / 2, top = (height - 1280 * scale) / 2;
    Vec2 centre = design.centre();
    int x = static_cast<int>(left + centre.x * scale), y = static_cast<int>(top + centre.y * scale);
    run(xdotool + "mousemove --window " + window + " " + std::to_string(x) + " " +
        std::to_string(y) + " click 1");
  }

  std::unique_ptr<VirtualDisplay> display;
  std::unique_ptr<Game> game;
  std::filesystem::path folder;
  std::string xdotool, window;
  float width = 0, height = 0;
};

bool noSanitizerReport(const std::string& log) {
  return log.find("runtime error") == std::string::npos &&
         log.find("Sanitizer") == std::string::npos;
}

TEST_F(WindowTest, ClicksThroughToAQuestionAndEndsCleanlyWhenAskedToQuit) {
  click({160, 420, 400, 112});  // Classic_btn on the home screen
  ASSERT_TRUE(game->awaitLog("dotpattern: screen Classic_screen")) << game->log();
  click({120, 260, 480, 120});  // normal, the first chapter
  ASSERT_TRUE(game->awaitLog("dotpattern: screen chapterScreen")) << game->log();
  click({48, 250, 138, 138});  // Level1_btn
  ASSERT_TRUE(game->awaitLog("dotpattern: screen gameScreen")) << game->log();
  // The system asks the app to end, as a desktop's logout does.
  kill(game->pid(), SIGTERM);
  EXPECT_EQ(game->awaitExit(), 0) << game->log();
  EXPECT_TRUE(noSanitizerReport(game->log())) << game->log();
  // The progress lives in SDL's preference folder.
  EXPECT_TRUE(std::filesystem::exists(folder / "dotpattern" / "dotpattern.db"));
}

TEST_F(WindowTest, QuitButtonEndsTheGame) {
  click({370, 860, 190, 96});  // Exit_btn on the home screen
  EXPECT_EQ(game->awaitExit(), 0) << game->log();
  EXPECT_TRUE(noSanitizerReport(game->log())) << game->log();
}

TEST(Window, WithoutADisplayTheGamePointsToTheScriptedRunner) {
  std::string out = run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                        std::string(DOTPATTERN_GAME) + " 2>&1; echo \"status $?\"");
  EXPECT_NE(out.find("dotpattern-sim"), std::string::npos) << out;
  EXPECT_EQ(out.find("status 0"), std::string::npos) << out;
}

}  // namespace
