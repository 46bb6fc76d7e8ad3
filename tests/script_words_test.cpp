// The scenario script's word reader: quotes, escapes and comments, and words written back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sim/script_words.h"

namespace {

using sim::split;

TEST(ScriptWords, SplitsQuotesEscapesAndComments) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
    std::string fromSecond;  // Line::from(1): the rest as written, without the comment
    std::string error;
  } cases[] = {
      {"  a \t b  ", {"a", "b"}, "b", ""},
      {R"(text "hi there"  # why)", {"text", "hi there"}, R"("hi there")", ""},
      {R"(a"b c"d e)", {"ab cd", "e"}, "e", ""},
      {R"(x "" y)", {"x", "", "y"}, R"("" y)", ""},
      {R"(q "say \"hi\" \\ bye")", {"q", R"(say "hi" \ bye)"}, R"("say \"hi\" \\ bye")", ""},
      {R"(x "a#b"#c d)", {"x", "a#b"}, R"("a#b")", ""},
      {"word#comment", {"word"}, "", ""},
      {"# only a comment", {}, "", ""},
      {R"(x "\n")", {}, "", R"(unknown escape \n (only \" and \\))"},
      {R"(x "open)", {}, "", "unterminated quote"},
      {R"(x "ends in \)", {}, "", "unterminated quote"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const sim::Line line = split(c.line);
    EXPECT_EQ(line.error, c.error);
    if (!c.error.empty()) continue;
    EXPECT_EQ(line.words, c.words);
    EXPECT_EQ(line.from(1), c.fromSecond);
  }

  // A word written back reads as that one word again, bare where it can be.
  for (const std::string word : {"plain", "", "a b", R"(q")", R"(back\)", "#x", "tab\t"}) {
    SCOPED_TRACE(word);
    const std::string written = sim::renderWord(word);
    EXPECT_EQ(split(written).words, std::vector<std::string>{word}) << written;
    EXPECT_EQ(written == word, word == "plain");
  }
}

}  // namespace
