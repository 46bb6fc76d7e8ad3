// The runner's answers: building them word by word, and the answers of recorded lines.
#include "tools/sim/answers.h"

#include <utility>

#include "platform/format.h"
#include "tools/sim/script_words.h"

namespace sim {

using namespace platform;

Answer& Answer::word(const std::string& w) {
  append(renderWord(w));
  words.push_back(w);
  return *this;
}

Answer& Answer::quotedWord(const std::string& w) {
  append(quoted(w));
  words.push_back(w);
  return *this;
}

Answer& Answer::rendered(const std::string& r) {
  append(r);
  Line parsed = split(r);
  if (parsed.error.empty() && parsed.end == parsed.source.size()) {
    for (auto& w : parsed.words)
      words.push_back(std::move(w));
  } else {
    // Not readable back as words (a comment or a broken quote): compared as one word.
    words.push_back(r);
  }
  return *this;
}

void Answer::append(const std::string& piece) {
  if (!text.empty()) text += ' ';
  text += piece;
}

Answer logAnswer(const std::string& line) {
  Answer answer;
  answer.word("log").quotedWord(line);
  return answer;
}

Answer callAnswer(const std::string& call) {
  Answer answer;
  answer.rendered(call);
  return answer;
}

const char* phaseName(Fader::Phase phase) {
  switch (phase) {
    case Fader::Phase::Idle:
      return "idle";
    case Fader::Phase::Out:
      return "out";
    case Fader::Phase::In:
      return "in";
  }
  return "unknown";
}

}  // namespace sim
