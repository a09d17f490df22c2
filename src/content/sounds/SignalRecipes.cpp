// Clicks, blips, the passing bullet, the glass and the end-of-game tune.
#include <array>

#include "content/sounds/SoundRecipes.h"

namespace torreta::sounds::recipes {
using namespace synth;
namespace {

// A struck metal or glass body: a few partials ringing down, added from `start` seconds.
void addRing(Samples& s, float start, std::initializer_list<float> partials, float ring, float level) {
  const auto first = static_cast<std::size_t>(start * kRate);
  for (std::size_t i = first; i < s.size(); ++i) {
    const float t = at(i - first);
    float sum = 0;
    float weight = 1;
    for (float hz : partials) {
      sum += weight * sine(hz, t) * decay(t, ring / weight);
      weight *= 0.7f;
    }
    s[i] += level * sum;
  }
}

// A short burst of noise from `start`, `seconds` long.
void addTick(Samples& s, float start, float seconds, float level, Noise& noise) {
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(seconds * kRate);
  for (std::size_t j = 0; j < count && first + j < s.size(); ++j) s[first + j] += level * noise.next();
}

}  // namespace

Samples emptyClick() {
  Samples s = silence(0.12f);
  Noise noise(601);
  addTick(s, 0, 0.002f, 0.8f, noise);
  addRing(s, 0, {2500, 4100}, 0.008f, 0.6f);
  addTick(s, 0.04f, 0.0015f, 0.5f, noise);
  addRing(s, 0.04f, {3100, 5200}, 0.006f, 0.4f);
  fadeEdges(s, 0.0f, 0.01f);
  normalise(s, 0.8f);
  return s;
}

Samples menuClick() {
  Samples s = silence(0.06f);
  Noise noise(602);
  addTick(s, 0, 0.001f, 0.5f, noise);
  addRing(s, 0, {1800, 3600}, 0.01f, 0.7f);
  fadeEdges(s, 0.0f, 0.01f);
  normalise(s, 0.7f);
  return s;
}

Samples radarBlip() {
  Samples s = silence(0.18f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = at(i);
    s[i] = (sine(1320, t) + 0.25f * sine(2640, t)) * hit(t, 0.003f, 0.05f);
  }
  fadeEdges(s, 0.0f, 0.02f);
  normalise(s, 0.7f);
  return s;
}

Samples bulletPassing() {
  constexpr float kLength = 0.6f, kPass = 0.25f;
  Samples s = silence(kLength);
  Noise noise(603);
  BandPass hiss;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = at(i);
    // The hiss swells as the bullet nears, and its pitch drops as it goes by.
    const float near = std::exp(-(t - kPass) * (t - kPass) / 0.006f);
    const float centre = glide(3200, 700, t, kLength);
    s[i] = hiss.step(noise.next(), centre, 3) * near;
    if (std::abs(t - kPass) < 0.002f) s[i] += 0.3f * noise.next();  // the snap of the pass
  }
  fadeEdges(s, 0.02f, 0.05f);
  normalise(s, 0.85f);
  return s;
}

Samples glassHit() {
  Samples s = silence(0.35f);
  Noise noise(604);
  addTick(s, 0, 0.003f, 1.0f, noise);
  addRing(s, 0, {3200, 5100, 7300}, 0.08f, 0.6f);
  addRing(s, 0, {300}, 0.02f, 0.5f);
  fadeEdges(s, 0.0f, 0.05f);
  normalise(s, 0.85f);
  return s;
}

Samples glassCrack() {
  constexpr float kLength = 0.8f;
  Samples s = silence(kLength);
  Noise noise(605);
  Noise when(606);
  addTick(s, 0, 0.004f, 1.0f, noise);
  addRing(s, 0, {2800, 4300, 6100}, 0.05f, 0.5f);
  // Cracks spreading: snaps that come thick at first and thin out.
  float t = 0.01f;
  while (t < kLength - 0.05f) {
    const float level = 0.6f * decay(t, 0.3f) + 0.05f;
    addTick(s, t, 0.0008f, level, noise);
    addRing(s, t, {3500 + 1500 * when.next(), 6000 + 1000 * when.next()}, 0.01f, level * 0.5f);
    t += 0.008f + 0.05f * t * (1.2f + when.next());
  }
  fadeEdges(s, 0.0f, 0.05f);
  normalise(s, 0.85f);
  return s;
}

Samples gameOver() {
  Samples s = silence(2.6f);
  struct Note {
    float start, hz, length;
  };
  // A falling minor phrase ending on a long low chord.
  const std::array<Note, 5> notes{{{0.0f, 392.0f, 0.35f},
                                   {0.4f, 311.1f, 0.35f},
                                   {0.8f, 261.6f, 0.35f},
                                   {1.2f, 130.8f, 1.3f},
                                   {1.2f, 196.0f, 1.3f}}};
  for (const Note& n : notes) {
    const auto first = static_cast<std::size_t>(n.start * kRate);
    for (std::size_t i = first; i < s.size(); ++i) {
      const float t = at(i - first);
      const float env =
          t < n.length ? hit(t, 0.01f, n.length) : decay(t - n.length, 0.05f) * decay(n.length, n.length);
      // Odd harmonics give it a hollow, reedy colour.
      const float tone = sine(n.hz, t) + 0.33f * sine(3 * n.hz, t) + 0.2f * sine(5 * n.hz, t);
      s[i] += env * tone * 0.4f;
    }
  }
  fadeEdges(s, 0.0f, 0.2f);
  normalise(s, 0.85f);
  return s;
}

}  // namespace torreta::sounds::recipes
