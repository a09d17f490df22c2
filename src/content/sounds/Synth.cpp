/*
 * Sounds are plain float buffers at 22050 samples per second. The filters and the sweep carry
 * state from one step call to the next, so each object serves one continuous signal, stepped once
 * per sample and in order. The envelopes depend on time alone. The finishing functions rework a
 * whole buffer in place, and makeClip then moves it into a shared clip.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace torreta::synth {

Samples silence(float seconds) {
  return Samples(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f);
}

float LowPass::step(float x, float cutoff) {
  // The floor of 1 Hz keeps the coefficient above zero, so the output still follows the input. A
  // cutoff of 1000 Hz gives 1 - exp(-0.285), about 0.25: each sample closes a quarter of the gap.
  const float a = 1.0f - std::exp(-kTau * std::max(cutoff, 1.0f) / kRate);
  y_ += a * (x - y_);
  return y_;
}

float BandPass::step(float x, float centre, float q) {
  // Chamberlin's filter, stable while f stays well below 1 (centre under ~ rate / 6).
  const float f = 2.0f * std::sin(kTau * 0.5f * std::min(centre, kRate / 6.0f) / kRate);
  const float damping = 1.0f / std::max(q, 0.5f);
  // The order matters: low takes the previous band value, high takes the new low, and band then
  // integrates that high.
  low_ += f * band_;
  const float high = x - low_ - damping * band_;
  band_ += f * high;
  return band_;
}

float Sweep::step(float hz) {
  const double now = phase_;
  phase_ += static_cast<double>(hz) / kRate;
  // Dropping whole cycles keeps the phase small, so it loses no precision over a long sound.
  phase_ -= std::floor(phase_);
  return static_cast<float>(now);
}

float decay(float t, float decaySeconds) {
  return t < 0 ? 0.0f : std::exp(-t / decaySeconds);
}

float hit(float t, float attack, float decaySeconds) {
  if (t < 0) return 0;
  // With an attack of zero this division is never reached, and the envelope starts at its peak of
  // 1.
  if (t < attack) return t / attack;
  return decay(t - attack, decaySeconds);
}

float glide(float from, float to, float t, float seconds) {
  const float f = std::clamp(t / seconds, 0.0f, 1.0f);
  // Equal times give equal ratios: from 200 to 800, the halfway value is 400. Both ends must be
  // non-zero and of the same sign.
  return from * std::pow(to / from, f);
}

void echo(Samples& s, float delaySeconds, float gain, float cutoff) {
  const auto delay = static_cast<std::size_t>(std::max(delaySeconds, 0.0f) * kRate);
  // This also keeps the size subtraction below from wrapping. The buffer is never lengthened, so
  // any reflection past its end is lost.
  if (delay == 0 || delay >= s.size()) return;
  LowPass dull;
  // Taken from the dry sound as a whole before any of it is added back.
  Samples reflected(s.size() - delay);
  for (std::size_t i = 0; i < reflected.size(); ++i) reflected[i] = dull.step(s[i], cutoff) * gain;
  for (std::size_t i = 0; i < reflected.size(); ++i) s[i + delay] += reflected[i];
}

void normalise(Samples& s, float peak) {
  float most = 0;
  for (float v : s) most = std::max(most, std::abs(v));
  // Silence would otherwise divide by zero.
  if (most <= 0) return;
  for (float& v : s) v *= peak / most;
}

void fadeEdges(Samples& s, float inSeconds, float outSeconds) {
  const std::size_t in = std::min(s.size(), static_cast<std::size_t>(inSeconds * kRate));
  const std::size_t out = std::min(s.size(), static_cast<std::size_t>(outSeconds * kRate));
  for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
  // Mirrors the fade-in, so the very last sample becomes 0. In a clip shorter than both fades
  // together they overlap and multiply.
  for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

void closeLoop(Samples& s, float loopSeconds, float crossfadeSeconds) {
  const auto n = static_cast<std::size_t>(std::lround(loopSeconds * kRate));
  // The fade is limited to the samples that exist past the loop's end. The inner min stops the
  // subtraction from wrapping when the buffer is shorter than the loop.
  const std::size_t fade =
      std::min(static_cast<std::size_t>(crossfadeSeconds * kRate), s.size() - std::min(n, s.size()));
  for (std::size_t i = 0; i < fade; ++i) {
    const float w = static_cast<float>(i) / fade;
    // At i = 0 the head is wholly s[n], the sample that naturally follows s[n - 1], so the wrap is
    // continuous. The weight then moves to the original head.
    s[i] = s[i] * w + s[n + i] * (1 - w);
  }
  s.resize(n);
}

engine::AudioClipRef makeClip(std::string name, Samples samples) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = kRate;
  clip->samples = std::move(samples);
  return clip;
}

}  // namespace torreta::synth
