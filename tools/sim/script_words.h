// The script's words: splitting lines (quotes, escapes, comments) and reading numbers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// The text without the blanks around it (space, tab, \r, \v, \f).
std::string trimmed(std::string_view text);

// One script line split into words: blanks separate words, a double-quoted part (with \" and \\)
// belongs to its word whatever it holds, and # outside quotes starts a comment.
struct Line {
  std::string source;  // as written, without surrounding blanks
  std::vector<std::string> words;
  std::vector<std::size_t> starts;  // where each word begins in source
  std::size_t end = 0;              // where the comment begins, or source.size()
  std::string error;                // why the line could not be split

  // The part of the line from word `first` on, as written, without the comment.
  std::string from(std::size_t first) const;
};

Line split(std::string_view text);

// A word as a script would write it: quoted only when it could not be read back bare.
std::string renderWord(const std::string& word);

// A whole word as a decimal integer, or nothing.
std::optional<long long> parseInteger(const std::string& text);

// Seconds and frame times: from zero to about eleven days, which keeps every frame count and
// every float the engine gets in range.
std::optional<double> parseSeconds(const std::string& text);

// An integer from `low` to `high`, both included, or nothing.
std::optional<long long> parseInRange(const std::string& text, long long low, long long high);

}  // namespace sim
