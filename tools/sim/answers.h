// The runner's answers: the line a query prints and the words an expect compares it by.
#pragma once

#include <string>
#include <vector>

#include "platform/fader.h"

namespace sim {

// A query's answer: the line it prints, and the words an expect compares it by, so that quoting
// and spacing in the expect do not matter.
struct Answer {
  std::vector<std::string> words;
  std::string text;

  // A word, quoted in the text only when it must be.
  Answer& word(const std::string& w);
  // A word always quoted in the text, as free text is.
  Answer& quotedWord(const std::string& w);
  // Text already in the script's own syntax, such as a field's description or a device call.
  Answer& rendered(const std::string& r);

 private:
  void append(const std::string& piece);
};

// A recorded log line as `print log` shows it: log "LINE".
Answer logAnswer(const std::string& line);
// A recorded device call (vibrate, mute true, open URL, quit) as written.
Answer callAnswer(const std::string& call);

// The fader's phase as the script names it: idle, out or in.
const char* phaseName(platform::Fader::Phase phase);

}  // namespace sim
