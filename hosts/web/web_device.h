// The web device: vibration through navigator.vibrate where the browser has it, the sound switch,
// links in a new tab, quitting to a short closing screen (a page cannot close itself), the
// canvas's size in pixels and the browser's number format. A browser without vibration does not
// vibrate (said once on the log).
#pragma once

#include <string>

#include "hosts/web/web_audio.h"
#include "hosts/web/web_painter.h"
#include "platform/device.h"
#include "platform/log.h"

namespace hosts::web {

class WebDevice final : public platform::Device {
 public:
  // `painter` gives the screen size and `audio` is muted by the sound switch; they and `log` must
  // outlive the device. Made before the page is touched (see startWebHost): readLocale() then
  // takes the browser's number format.
  WebDevice(const WebPainter& painter, WebAudio& audio, platform::LogSink& log)
      : painter_(painter), audio_(audio), log_(log) {}
  void readLocale();

  void vibrate() override;
  void mute(bool muted) override { audio_.setMuted(muted); }
  void openLink(const std::string& url) override;
  // Shows the closing screen after the frame under way; the host's loop reads quitRequested().
  void quit() override { quitRequested_ = true; }
  platform::ScreenSize screenSize() const override { return painter_.size(); }
  platform::NumberFormat numberFormat() const override { return numberFormat_; }

  bool quitRequested() const { return quitRequested_; }

 private:
  const WebPainter& painter_;
  WebAudio& audio_;
  platform::LogSink& log_;
  bool noVibrationNoted_ = false;
  bool quitRequested_ = false;
  platform::NumberFormat numberFormat_;
};

}  // namespace hosts::web
