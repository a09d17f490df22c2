#pragma once
// Small building blocks for the sound clips made in code: a seeded noise source, simple
// filters and envelopes, and the finishing steps (normalising, edge fades, seamless loops).
// Everything is deterministic: the same calls give the same samples on every run.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Random.h"

namespace torreta::synth {

inline constexpr int kRate = 22050;
inline constexpr float kTau = 6.28318530718f;

using Samples = std::vector<float>;

// Zeroed samples for `seconds` of sound.
Samples silence(float seconds);
// Seconds at sample i.
inline float at(std::size_t i) {
  return static_cast<float>(i) / kRate;
}
inline float sine(float hz, float t) {
  return std::sin(kTau * hz * t);
}

// White noise in -1..1 from a fixed seed.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : random_(seed) {}
  float next() { return random_.range(-1.0f, 1.0f); }

 private:
  engine::Random random_;
};

// One-pole low-pass; `cutoff` in Hz may change from sample to sample.
class LowPass {
 public:
  float step(float x, float cutoff);

 private:
  float y_ = 0;
};

// State-variable band-pass around `centre` Hz; higher `q` rings longer.
class BandPass {
 public:
  float step(float x, float centre, float q);

 private:
  float low_ = 0;
  float band_ = 0;
};

// An oscillator whose frequency may glide: it keeps its phase from sample to sample.
class Sweep {
 public:
  // Advances one sample at `hz` and returns the phase in cycles (0..1).
  float step(float hz);
  float sine(float hz) { return std::sin(kTau * step(hz)); }

 private:
  double phase_ = 0;
};

// exp(-t / decay) for t >= 0, 0 before.
float decay(float t, float decaySeconds);
// Rises linearly over `attack`, then decays exponentially.
float hit(float t, float attack, float decaySeconds);
// Exponential glide from `from` to `to` over `seconds` (held at `to` after it).
float glide(float from, float to, float t, float seconds);

// Adds the sound's reflection off the field and the hills: a copy `delaySeconds` later, at
// `gain`, duller (low-passed at `cutoff` Hz), as a far wall would send it back.
void echo(Samples& s, float delaySeconds, float gain, float cutoff);
// Scales the samples so that the largest magnitude is `peak` (silence stays silence).
void normalise(Samples& s, float peak = 0.9f);
// Linear fade in and out at the edges, so a one-shot starts and stops without a click.
void fadeEdges(Samples& s, float inSeconds, float outSeconds);
// Given `loopSeconds` of sound followed by `crossfadeSeconds` more, blends that tail into the
// head and drops it, so the loop's end runs on into its start without a seam.
void closeLoop(Samples& s, float loopSeconds, float crossfadeSeconds);

engine::AudioClipRef makeClip(std::string name, Samples samples);

}  // namespace torreta::synth
