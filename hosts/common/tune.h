// The game's sounds, synthesised from notes: a soft looping tune and the click of a dot. No
// sound files are read, and nothing here plays; sdl_audio does.
#pragma once

#include <vector>

namespace platform {

// Four bars of arpeggios over a bass line, mono samples from -1 to 1 at `sampleRate`. The last
// sample runs into the first: notes ringing past the end sound again at the start, so the tune
// loops without a seam.
std::vector<float> synthesiseTune(int sampleRate);

// A short, soft tick for the finger entering a dot.
std::vector<float> synthesiseClick(int sampleRate);

}  // namespace platform
