// The tune's notes, their voices and envelopes, written into a looping buffer.
#include "hosts/common/tune.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace hosts {
namespace {

constexpr double kBeatsPerMinute = 84;
constexpr int kBeatsPerBar = 4;
constexpr double kTau = 2 * std::numbers::pi;

// C, A minor, F and G: each bar's chord played upwards and back in eighth notes (MIDI numbers).
constexpr int kArpeggios[4][8] = {
    {60, 64, 67, 72, 67, 64, 67, 64},
    {57, 60, 64, 69, 64, 60, 64, 60},
    {53, 57, 60, 65, 60, 57, 60, 57},
    {55, 59, 62, 67, 62, 59, 62, 59},
};
constexpr int kBass[4] = {48, 45, 41, 43};

double frequency(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Voice {
  double amplitude;
  double attack;  // seconds to full level
  double decay;   // seconds for the level to fall to 1/e
  double length;  // seconds the note sounds at all
  double overtone2;
  double overtone3;
};

// A soft, bell-like arpeggio voice and a round bass.
constexpr Voice kArpeggioVoice{0.13, 0.008, 0.32, 1.4, 0.22, 0.06};
constexpr Voice kBassVoice{0.16, 0.03, 1.1, 2.8, 0.10, 0.0};

// One note of the tune: when it starts (seconds), its pitch and its voice.
struct TuneNote {
  double start;
  int midi;
  const Voice* voice;
};

// The four bars' notes, each bar's bass first, then its arpeggio: each worked out as it comes,
// which costs the page less than a table of them would.
constexpr int kNotesPerBar = 1 + 8;
constexpr std::size_t kTuneNoteCount = std::size_t{4} * kNotesPerBar;

TuneNote tuneNote(std::size_t index) {
  const double beat = 60.0 / kBeatsPerMinute;
  const double bar = beat * kBeatsPerBar;
  const auto b = static_cast<int>(index / kNotesPerBar);
  const auto n = static_cast<int>(index % kNotesPerBar) - 1;
  if (n < 0) return {b * bar, kBass[b], &kBassVoice};
  return {b * bar + n * beat / 2, kArpeggios[b][n], &kArpeggioVoice};
}

// The nearest whole sample to a non-negative count, halves up: what llround gives here, without
// the C library's call.
std::size_t nearestSample(double samples) {
  const double whole = std::floor(samples);
  return static_cast<std::size_t>(whole) + (samples - whole >= 0.5 ? 1 : 0);
}

std::size_t noteSamples(const TuneNote& note, int sampleRate) {
  return static_cast<std::size_t>(note.voice->length * sampleRate);
}

// Adds samples [from, to) of one note into `buffer`, wrapping past its end to the start.
void addNote(std::vector<float>& buffer, int sampleRate, const TuneNote& note, std::size_t from,
             std::size_t to) {
  const Voice& voice = *note.voice;
  const double f = frequency(note.midi);
  const auto first = nearestSample(note.start * sampleRate);
  // The last tenth of the note fades to silence, so its cut-off end never clicks.
  const double release = voice.length * 0.1;
  for (std::size_t i = from; i < to; ++i) {
    double t = static_cast<double>(i) / sampleRate;
    double envelope = std::min(1.0, t / voice.attack) * std::exp(-t / voice.decay);
    if (t > voice.length - release) envelope *= (voice.length - t) / release;
    double wave = std::sin(kTau * f * t) + voice.overtone2 * std::sin(kTau * 2 * f * t) +
                  voice.overtone3 * std::sin(kTau * 3 * f * t);
    buffer[(first + i) % buffer.size()] += static_cast<float>(voice.amplitude * envelope * wave);
  }
}

// Soft background music: never louder than half of full scale.
constexpr float kLoudest = 0.5f;

}  // namespace

TuneSynthesiser::TuneSynthesiser(int sampleRate) : sampleRate_(sampleRate) {
  if (sampleRate <= 0) {
    done_ = true;
    return;
  }
  const double bar = 60.0 / kBeatsPerMinute * kBeatsPerBar;
  length_ = nearestSample(4 * bar * sampleRate);
  // Zeroed by the steps, a little at a time: in one go it is a long stall on a phone.
  buffer_.reserve(length_);
}

bool TuneSynthesiser::step(std::size_t samples) {
  while (!done_ && samples > 0) {
    if (buffer_.size() < length_) {
      const std::size_t to = std::min(length_, buffer_.size() + samples);
      samples -= to - buffer_.size();
      buffer_.resize(to);
      continue;
    }
    if (note_ == kTuneNoteCount) {
      samples -= level(samples);
      continue;
    }
    const TuneNote note = tuneNote(note_);
    std::size_t to = std::min(noteSamples(note, sampleRate_), sample_ + samples);
    addNote(buffer_, sampleRate_, note, sample_, to);
    samples -= to - sample_;
    sample_ = to;
    if (sample_ == noteSamples(note, sampleRate_)) {
      ++note_;
      sample_ = 0;
    }
  }
  return done_;
}

std::size_t TuneSynthesiser::level(std::size_t samples) {
  const std::size_t to = std::min(buffer_.size(), levelled_ + samples);
  if (!scaling_) {
    for (std::size_t i = levelled_; i < to; ++i)
      peak_ = std::max(peak_, std::abs(buffer_[i]));
  } else {
    for (std::size_t i = levelled_; i < to; ++i)
      buffer_[i] *= kLoudest / peak_;
  }
  const std::size_t done = to - levelled_;
  levelled_ = to;
  if (levelled_ == buffer_.size()) {
    levelled_ = 0;
    if (scaling_ || peak_ <= kLoudest) {
      done_ = true;
    } else {
      scaling_ = true;
    }
  }
  return done;
}

std::vector<float> synthesiseTune(int sampleRate) {
  TuneSynthesiser synthesiser(sampleRate);
  while (!synthesiser.step(1 << 20)) {
  }
  return std::move(synthesiser.samples());
}

std::vector<float> synthesiseClick(int sampleRate) {
  if (sampleRate <= 0) return {};
  const double length = 0.035;
  // Grown as the tune's buffer is, so the page carries one way of making a row of samples.
  std::vector<float> click;
  click.resize(static_cast<std::size_t>(length * sampleRate));
  for (std::size_t i = 0; i < click.size(); ++i) {
    double t = static_cast<double>(i) / sampleRate;
    double envelope = std::min(1.0, t / 0.001) * std::exp(-t / 0.006);
    double wave = std::sin(kTau * 1500 * t) + 0.5 * std::sin(kTau * 2300 * t);
    click[i] = static_cast<float>(0.16 * envelope * wave);
  }
  return click;
}

}  // namespace hosts
