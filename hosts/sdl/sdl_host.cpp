// The SDL host's window, services and frame loop: events in, one engine frame, one painted frame.
#include "hosts/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "hosts/common/host_frame.h"
#include "hosts/sdl/font_lookup.h"
#include "hosts/sdl/kept_picture.h"
#include "hosts/sdl/sdl_audio.h"
#include "hosts/sdl/sdl_device.h"
#include "hosts/sdl/sdl_input.h"
#include "hosts/sdl/sdl_painter.h"
#include "hosts/store/sqlite_store.h"
#include "platform/engine.h"
#include "platform/game_field.h"

namespace hosts::sdl {

using namespace platform;
namespace {

// A phone held upright: 9:16, as the game is laid out.
constexpr int kWindowWidth = 450;
constexpr int kWindowHeight = 800;
constexpr int kFallbackRefreshRate = 60;
// Presents this much faster than the display's refresh mean vsync is not really waiting.
constexpr double kNoVsyncFraction = 0.5;
constexpr int kNoVsyncFrames = 20;

class StderrLog final : public LogSink {
 public:
  void write(std::string line) override { std::cerr << "dotpattern: " << line << '\n'; }
};

struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

// SDL ends last, after everything made with it.
struct SdlSession {
  ~SdlSession() { SDL_Quit(); }
};

// The window's first size: 450x800, smaller on a screen that cannot show that much.
void windowSize(int& width, int& height) {
  width = kWindowWidth;
  height = kWindowHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  // Room for the window's title bar.
  int room = usable.h - 60;
  if (room > 0 && room < height) {
    height = std::max(room, 320);
    width = height * 9 / 16;
  }
}

SDL_Renderer* makeRenderer(SDL_Window* window, StderrLog& log) {
  if (SDL_Renderer* renderer =
          SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
    return renderer;
  }
  log.write(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

std::string storePath(const SdlHostOptions& options, StderrLog& log) {
  if (!options.storePath.empty()) return options.storePath;
  char* folder = SDL_GetPrefPath("", "dotpattern");
  if (!folder) {
    log.write(std::string("no folder for saved progress (") + SDL_GetError() +
              "); progress lasts only until the game ends");
    return ":memory:";
  }
  std::string path = std::string(folder) + "dotpattern.db";
  SDL_free(folder);
  return path;
}

// The frame loop's pacing: vsync when the renderer truly waits for it, SDL_Delay otherwise.
class Pacer {
 public:
  Pacer(SDL_Renderer* renderer, SDL_Window* window) {
    SDL_RendererInfo info{};
    vsync_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    SDL_DisplayMode mode{};
    int rate = kFallbackRefreshRate;
    if (SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(window), 0), &mode) == 0 &&
        mode.refresh_rate > 0) {
      rate = mode.refresh_rate;
    }
    frameSeconds_ = 1.0 / rate;
  }

  // After a present: waits out the rest of the frame when nothing else did.
  void afterPresent(Uint64 frameStart) {
    double spent = seconds(SDL_GetPerformanceCounter() - frameStart);
    if (vsync_) {
      fastFrames_ = spent < frameSeconds_ * kNoVsyncFraction ? fastFrames_ + 1 : 0;
      // A virtual display, or a driver that ignores the request: presents do not wait.
      if (fastFrames_ >= kNoVsyncFrames) vsync_ = false;
      return;
    }
    double rest = frameSeconds_ - spent;
    if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
  }

  // A frame with nothing new to show: sleeps until an event comes or the next frame is due, so a
  // still screen costs next to nothing while the game's clock keeps its rate.
  void idle(Uint64 frameStart) const {
    double rest = frameSeconds_ - seconds(SDL_GetPerformanceCounter() - frameStart);
    if (rest > 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(rest * 1000));
  }

  static double seconds(Uint64 ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
  }

 private:
  bool vsync_ = false;
  double frameSeconds_ = 1.0 / kFallbackRefreshRate;
  int fastFrames_ = 0;
};

// SDL's message boxes do not wrap their text: lines of at most `width` characters, broken
// between words.
std::string wrapped(const std::string& text, std::size_t width) {
  std::string out, line, word;
  auto flushWord = [&] {
    if (word.empty()) return;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + '\n';
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    word.clear();
  };
  for (char c : text) {
    if (c == ' ') {
      flushWord();
    } else {
      word += c;
    }
  }
  flushWord();
  return out + line;
}

bool isTouchScreen() {
  return SDL_GetNumTouchDevices() > 0;
}

}  // namespace

int runSdlHost(const SdlHostOptions& options) {
  StderrLog log;
  auto note = [&log](std::string line) { log.write(std::move(line)); };

  // The game plays touches itself; SDL must not turn the mouse into made-up touches.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Android's back key is the game's back key, not the end of the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // A phone keeps the game upright.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
  // Sharp on Windows' scaled displays, as on the others with SDL_WINDOW_ALLOW_HIGHDPI.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  // A small game window must not switch a desktop's compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "dotpattern: no display for the window (" << SDL_GetError() << ")\n";
    SDL_Quit();
    return kHostNoDisplay;
  }
  SdlSession session;

  int width = 0, height = 0;
  windowSize(width, height);
  std::unique_ptr<SDL_Window, WindowDeleter> window(
      SDL_CreateWindow("Dot Pattern", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    std::cerr << "dotpattern: the window could not be opened (" << SDL_GetError() << ")\n";
    return kHostFailed;
  }
  SDL_SetWindowMinimumSize(window.get(), 180, 320);
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(makeRenderer(window.get(), log));
  if (!renderer) {
    std::cerr << "dotpattern: no renderer for the window (" << SDL_GetError() << ")\n";
    return kHostFailed;
  }

  FontChoice font = findFont();
  if (!font.note.empty()) note(font.note);
  SdlPainter painter(renderer.get(), font.file, note);
  std::string fontError = !font.error.empty() ? font.error : painter.fontError();
  if (!fontError.empty()) {
    std::string message = "Dot Pattern cannot show its text: " + fontError + ".";
    std::cerr << "dotpattern: " << message << '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Dot Pattern", wrapped(message, 56).c_str(),
                             window.get());
    return kHostFailed;
  }

  SdlAudio audio(note);
  SdlDevice device(renderer.get(), audio, note);
  SqliteStore store(storePath(options, log), note);
  HouseAds ads(note, options.ads);

  game_state::resetAll();
  Engine engine({store, device, ads, log});
  if (options.registerScenes) options.registerScenes(engine.scenes());
  if (!engine.load(options.firstScene)) {
    std::cerr << "dotpattern: the first screen \"" << options.firstScene << "\" is missing\n";
    return kHostFailed;
  }

  SdlInput input;
  auto updateSizes = [&] {
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window.get(), &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer.get(), &pixelWidth, &pixelHeight);
    input.setSizes(windowWidth, windowHeight, pixelWidth, pixelHeight);
  };
  updateSizes();
  HostFrame frame(engine, ads, input.hostInput(), [&audio] { audio.click(); });
  frame.showBackButton(isTouchScreen());
  // The screen last said as faded in (verbose runs only).
  std::string screen;

  Pacer pacer(renderer.get(), window.get());
  // Painted where it changed on a picture that keeps its pixels, shown whole at each present.
  KeptPicture picture(renderer.get());
  bool running = true;
  bool paused = false;

  auto pause = [&](bool hidden) {
    if (hidden == paused) return;
    paused = hidden;
    if (hidden) input.cancelStroke();
    audio.pause(hidden);
  };
  auto handle = [&](const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        running = false;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        pause(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        pause(false);
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            pause(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            pause(false);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            updateSizes();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            frame.repaint();
            break;
          case SDL_WINDOWEVENT_CLOSE:
            running = false;
            break;
          default:
            break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        picture.drop();
        painter.dropTextures();
        frame.repaint();
        break;
      case SDL_LOCALECHANGED:
        device.refreshLocale();
        break;
      case SDL_KEYDOWN:
        if (!playKey(frame.keyboard(), event.key)) input.handle(event);
        break;
      case SDL_FINGERDOWN:
        // A touch screen plugged in (or first used) after the start.
        frame.showBackButton(true);
        input.handle(event);
        break;
      default:
        input.handle(event);
        break;
    }
  };

  Uint64 last = SDL_GetPerformanceCounter();
  bool firstPresented = false;
  while (running) {
    SDL_Event event;
    if (paused) {
      // Hidden: no frames, no game time, no busy waiting; the gap is not counted afterwards.
      if (SDL_WaitEvent(&event)) handle(event);
      last = SDL_GetPerformanceCounter();
      continue;
    }
    while (SDL_PollEvent(&event))
      handle(event);
    if (!running || paused) continue;

    Uint64 now = SDL_GetPerformanceCounter();
    float seconds = static_cast<float>(Pacer::seconds(now - last));
    last = now;

    frame.run(seconds);
    if (options.verbose && engine.fader().idle() && engine.sceneName() != screen) {
      // From now on the screen takes the player's input.
      screen = engine.sceneName();
      note("screen " + screen);
    }
    if (device.quitRequested()) break;
    if (!picture.begin()) frame.repaint();
    if (frame.paint(painter)) {
      picture.present();
      pacer.afterPresent(now);
      if (!firstPresented) {
        // The window is up before the sound's device opens and its tune is made.
        firstPresented = true;
        if (options.verbose) note("first frame presented");
        audio.start();
      }
    } else {
      pacer.idle(now);
    }
  }
  return kHostQuit;
}

}  // namespace hosts::sdl
