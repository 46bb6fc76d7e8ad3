// The script's words: splitting a line, writing a word back, and reading numbers.
#include "tools/sim/script_words.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "platform/format.h"

namespace sim {

using namespace platform;
namespace {

// Turns a script line into words in one left-to-right pass and turns words into checked numbers.
// The splitter works on a trimmed copy of the line and records offsets into that copy, so the raw
// text of a line's tail can be recovered later with its quotes intact. Malformed input is reported
// through an error string or an empty optional. Splitting, trimming and the test for writing a
// word bare share one definition of a blank, so they agree on where words end.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::string trimmed(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin]))
    ++begin;
  while (end > begin && isBlank(text[end - 1]))
    --end;
  return std::string(text.substr(begin, end - begin));
}

std::string Line::from(std::size_t first) const {
  // An index past the last word gives an empty string. Otherwise the subtraction cannot wrap,
  // since a word's start never lies after `end`.
  if (first >= starts.size()) return {};
  return trimmed(std::string_view(source).substr(starts[first], end - starts[first]));
}

Line split(std::string_view text) {
  Line line;
  line.source = trimmed(text);
  const std::string& s = line.source;
  const std::size_t n = s.size();
  line.end = n;
  std::size_t i = 0;
  while (i < n) {
    while (i < n && isBlank(s[i]))
      ++i;
    if (i >= n) break;
    if (s[i] == '#') {
      line.end = i;
      break;
    }
    const std::size_t start = i;
    std::string word;
    bool comment = false;
    // Quotes may open inside a word: `a"b c"d` gives the single word `ab cd`.
    while (i < n && !isBlank(s[i])) {
      const char c = s[i];
      if (c == '#') {
        comment = true;
        break;
      }
      ++i;
      if (c != '"') {
        word += c;
        continue;
      }
      bool closed = false;
      while (i < n) {
        const char q = s[i++];
        if (q == '"') {
          closed = true;
          break;
        }
        if (q != '\\') {
          word += q;
          continue;
        }
        // A backslash as the last character leaves the quote open, so it is reported as
        // unterminated.
        if (i >= n) break;
        const char escaped = s[i++];
        if (escaped != '"' && escaped != '\\') {
          line.error = std::string("unknown escape \\") + escaped + " (only \\\" and \\\\)";
          return line;
        }
        word += escaped;
      }
      if (!closed) {
        line.error = "unterminated quote";
        return line;
      }
    }
    // Pushed even when empty, so `""` counts as a word and `words` and `starts` stay the same
    // length.
    line.words.push_back(std::move(word));
    line.starts.push_back(start);
    // In `wait 2#x` the word `2` starts at 5 and `end` becomes 6, so `from(1)` gives `2`.
    if (comment) {
      line.end = i;
      break;
    }
  }
  return line;
}

std::string renderWord(const std::string& word) {
  // Written bare, an empty word would vanish when the line is split again.
  if (word.empty()) return quoted(word);
  for (char c : word) {
    if (isBlank(c) || c == '"' || c == '\\' || c == '#') return quoted(word);
  }
  return word;
}

std::optional<long long> parseInteger(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // Checking `stop` rejects trailing characters such as `12x`; empty or overflowing text sets
  // `error`.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

std::optional<double> parseSeconds(const std::string& text) {
  constexpr double kLongest = 1e6;
  double value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // The range test is negated as a whole so that NaN, which `from_chars` accepts, fails it too.
  if (error != std::errc{} || stop != end || !(value >= 0 && value <= kLongest)) {
    return std::nullopt;
  }
  return value;
}

std::optional<long long> parseInRange(const std::string& text, long long low, long long high) {
  auto value = parseInteger(text);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

}  // namespace sim
