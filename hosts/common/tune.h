// The game's sounds, synthesised from notes: a soft looping tune and the click of a dot. No
// sound files are read, and nothing here plays; sdl_audio does.
#pragma once

#include <cstddef>
#include <vector>

namespace hosts {

// Four bars of arpeggios over a bass line, mono samples from -1 to 1 at `sampleRate`. The last
// sample runs into the first: notes ringing past the end sound again at the start, so the tune
// loops without a seam.
std::vector<float> synthesiseTune(int sampleRate);

// The same tune made a few samples at a time, so a host with one thread for everything (the
// browser page) never stalls its frames making it: the first steps clear the buffer `samples`
// samples a step, the next add at most `samples` samples of notes each, and after the notes the
// steps find the loudest sample and then scale the whole to its level, `samples` samples a step as
// well.
class TuneSynthesiser {
 public:
  explicit TuneSynthesiser(int sampleRate);
  // True once the tune is whole.
  bool step(std::size_t samples);
  bool done() const { return done_; }
  // The samples made so far; the tune once done().
  std::vector<float>& samples() { return buffer_; }

 private:
  // Levels up to `samples` samples (none past the end); how many it did.
  std::size_t level(std::size_t samples);

  int sampleRate_;
  // The tune's length in samples; the buffer grows to it in the first steps.
  std::size_t length_ = 0;
  std::vector<float> buffer_;
  std::size_t note_ = 0;
  std::size_t sample_ = 0;
  // Levelling: the loudest sample found so far, and how far the scan or the scaling has come.
  float peak_ = 0;
  bool scaling_ = false;
  std::size_t levelled_ = 0;
  bool done_ = false;
};

// A short, soft tick for the finger entering a dot.
std::vector<float> synthesiseClick(int sampleRate);

}  // namespace hosts
