// libFuzzer target: any bytes as a script of the scenario runner, on the game's own screens.
// A run must end with a status and never crash, leak or trip a sanitizer, whatever the lines; and
// it must not depend on the inputs before it, so each input runs twice and both runs must agree.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "screens/game_scenes.h"
#include "tools/sim/scenario_runner.h"

namespace {

// Far more than any checked-in scenario plays, little enough that an input stays well under a
// second.
constexpr long long kFrameLimit = 20000;

// Throws the answers away, keeping only a hash of them to compare two runs.
class HashingBuffer final : public std::streambuf {
 public:
  std::uint64_t hash() const { return hash_; }

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) mix(static_cast<unsigned char>(c));
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    for (std::streamsize i = 0; i < count; ++i)
      mix(static_cast<unsigned char>(text[i]));
    return count;
  }

 private:
  void mix(unsigned char c) { hash_ = (hash_ ^ c) * 1099511628211ull; }
  std::uint64_t hash_ = 14695981039346656037ull;
};

struct Outcome {
  int status;
  std::uint64_t answers;
  std::uint64_t errors;
};

Outcome run(const std::string& text) {
  sim::RunnerOptions options;
  options.registerScenes = screens::registerGameScenes;
  options.seed = 1;
  options.frameLimit = kFrameLimit;
  std::istringstream script(text);
  HashingBuffer answers, errors;
  std::ostream out(&answers), err(&errors);
  const int status = sim::runScenario(script, out, err, options);
  return {status, answers.hash(), errors.hash()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Outcome first = run(text);
  const Outcome second = run(text);
  if (first.status != second.status || first.answers != second.answers ||
      first.errors != second.errors) {
    std::fprintf(stderr, "the same script ran differently twice (status %d, then %d)\n",
                 first.status, second.status);
    std::abort();
  }
  return 0;
}
