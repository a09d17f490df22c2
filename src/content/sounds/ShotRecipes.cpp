// Gunfire and explosions: filtered noise bursts with falling cut-offs over low thumps.
#include "content/sounds/SoundRecipes.h"

namespace torreta::sounds::recipes {
using namespace synth;
namespace {

// One gun report starting at `start` seconds, added into `s`.
void addReport(Samples& s, float start, float level, float tone, Noise& noise) {
  // Fresh filters for each report keep one round's ringing out of the next; the noise runs on from
  // the caller.
  LowPass body;
  BandPass bark;
  const auto first = static_cast<std::size_t>(start * kRate);
  // The inner min stops the unsigned subtraction wrapping when the start lies past the end: the
  // count is then 0. Otherwise it is at most 0.2 s, about 4410 samples at 22050 Hz.
  const std::size_t count =
      std::min(s.size() - std::min(first, s.size()), static_cast<std::size_t>(0.2f * kRate));
  for (std::size_t j = 0; j < count; ++j) {
    const float t = at(j);
    const float n = noise.next();
    const float crack = (n - body.step(n, 2000)) * decay(t, 0.012f);
    const float punch = bark.step(n, tone, 4) * hit(t, 0.001f, 0.03f);
    const float thump = sine(tone * 0.1f, t) * decay(t, 0.025f);
    s[first + j] += level * (crack * 0.8f + punch * 1.5f + thump * 0.6f);
  }
}

}  // namespace

Samples cannonShot() {
  Samples s = silence(1.2f);
  Noise noise(501);
  LowPass boom;
  // Sweep holds its phase between samples, so it must be stepped once per sample, in order.
  Sweep thump;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = at(i);
    const float n = noise.next();
    const float blast = boom.step(n, glide(5000, 150, t, 0.5f)) * hit(t, 0.002f, 0.25f) * 2.0f;
    const float low = thump.sine(glide(75, 38, t, 0.4f)) * hit(t, 0.003f, 0.18f);
    const float crack = t < 0.006f ? n : 0.0f;
    s[i] = blast + low * 0.9f + crack * 0.5f;
  }
  // The report comes back off the field and the far hills: the weight of a heavy gun.
  echo(s, 0.12f, 0.38f, 1400);
  // Works on the first echo's output, so that echo is repeated too. The fade comes after both, or
  // the repeats would refill the tail.
  echo(s, 0.31f, 0.2f, 700);
  fadeEdges(s, 0.0f, 0.2f);
  normalise(s, 0.95f);
  return s;
}

Samples enemyGunShot() {
  Samples s = silence(0.3f);
  Noise noise(502);
  addReport(s, 0, 1, 1100, noise);
  fadeEdges(s, 0.0f, 0.05f);
  normalise(s);
  return s;
}

Samples machineGun() {
  Samples s = silence(1.3f);
  Noise noise(503);
  Noise vary(504);
  for (int round = 0; round < 12; ++round) {
    const float start = round * 0.09f + vary.next() * 0.004f;
    // The first round's jitter can be negative, and a negative start has no valid unsigned index.
    // Each report lasts 0.2 s, so rounds 0.09 s apart overlap and add up; the last starts near
    // 0.99 s and fits in the 1.3 s buffer.
    addReport(s, std::max(start, 0.0f), 0.8f + 0.2f * vary.next(), 900 + 150 * vary.next(), noise);
  }
  fadeEdges(s, 0.0f, 0.1f);
  normalise(s);
  return s;
}

Samples explosion() {
  Samples s = silence(2.5f);
  Noise noise(505);
  LowPass blast, rumble;
  Sweep sub;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = at(i);
    const float n = noise.next();
    const float roar = blast.step(n, glide(3500, 120, t, 1.2f)) * hit(t, 0.005f, 0.55f) * 2.5f;
    const float tail = rumble.step(n, 90) * decay(t, 1.0f) * 6.0f;
    const float thump = sub.sine(glide(55, 30, t, 0.8f)) * hit(t, 0.004f, 0.35f);
    s[i] = roar + tail + thump;
  }
  // Rolling back from the hills, and debris crackling as it falls.
  echo(s, 0.38f, 0.3f, 500);
  echo(s, 0.9f, 0.15f, 300);
  Noise debris(507);
  // Added after the echoes, so the debris is not repeated. One generator gives both gaps and
  // samples: a draw of 0 makes a 0.12 s gap, and changing the burst length shifts the bursts after
  // it.
  for (float at = 0.25f; at < 1.6f; at += 0.04f + 0.08f * (debris.next() + 1)) {
    const auto first = static_cast<std::size_t>(at * kRate);
    for (std::size_t j = 0; j < 90 && first + j < s.size(); ++j)
      s[first + j] += debris.next() * 0.25f * decay(synth::at(j), 0.0015f) * decay(at, 0.6f);
  }
  fadeEdges(s, 0.001f, 0.4f);
  normalise(s, 0.95f);
  return s;
}

Samples bombWhistle() {
  constexpr float kLength = 3.0f;
  Samples s = silence(kLength);
  Noise noise(506);
  BandPass air;
  Sweep tone;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = at(i);
    // Falling: the pitch drops and the sound swells as the bomb comes closer.
    const float hz = glide(1600, 480, t, kLength) * (1 + 0.006f * sine(5, t));
    const float swell = 0.3f + 0.7f * t / kLength;
    // The noise band is centred on the whistle's own pitch, so both fall together; swell climbs
    // from 0.3 towards 1, passing 0.65 at 1.5 s.
    s[i] = swell * (tone.sine(hz) + air.step(noise.next(), hz, 8) * 0.5f);
  }
  fadeEdges(s, 0.15f, 0.05f);
  normalise(s, 0.85f);
  return s;
}

}  // namespace torreta::sounds::recipes
