// The looping drones: plane engine, turret and cannon motors. Every periodic part has a whole
// number of cycles in the loop, and the noise is cross-faded across the seam, so the loops
// repeat without a click.
#include "content/sounds/SoundRecipes.h"

namespace torreta::sounds::recipes {
using namespace synth;

Samples planeEngine() {
  constexpr float kLoop = 2.0f, kFade = 0.2f;
  Samples s = silence(kLoop + kFade);
  Noise noise(101);
  LowPass rumble, rumbleSmooth;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = at(i);
    // A piston engine at 55 Hz with its harmonics, pulsed by the propeller blades.
    float engine = 0;
    for (int k = 1; k <= 8; ++k) engine += sine(55.0f * k, t) / static_cast<float>(k);
    const float blades = 0.65f + 0.35f * sine(27.5f, t);
    s[i] = engine * blades * 0.6f + rumbleSmooth.step(rumble.step(noise.next(), 500), 500) * 2.0f;
  }
  closeLoop(s, kLoop, kFade);
  normalise(s, 0.8f);
  return s;
}

Samples turretMotor() {
  constexpr float kLoop = 1.0f, kFade = 0.1f;
  Samples s = silence(kLoop + kFade);
  Noise noise(202);
  BandPass gears;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = at(i);
    const float hum = sine(100, t) + 0.5f * sine(200, t) + 0.25f * sine(300, t);
    const float whine = 0.2f * sine(800, t + 0.002f * sine(4, t));
    const float ripple = 0.8f + 0.2f * sine(10, t);
    s[i] = (hum * 0.5f + whine) * ripple + gears.step(noise.next(), 1500, 3) * 0.2f;
  }
  closeLoop(s, kLoop, kFade);
  normalise(s, 0.7f);
  return s;
}

Samples cannonMotor() {
  constexpr float kLoop = 1.0f, kFade = 0.1f;
  Samples s = silence(kLoop + kFade);
  Noise noise(303);
  BandPass hiss;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = at(i);
    // A servo whine that wavers six times a second.
    const float whine = std::sin(kTau * 1200 * t + 3.0f * sine(6, t));
    const float body = sine(150, t) + 0.4f * sine(450, t);
    s[i] = body * 0.5f + whine * 0.25f + hiss.step(noise.next(), 2500, 2) * 0.15f;
  }
  closeLoop(s, kLoop, kFade);
  normalise(s, 0.7f);
  return s;
}

Samples planeFalling() {
  constexpr float kLength = 3.5f;
  Samples s = silence(kLength);
  Noise noise(404);
  Noise gate(405);
  LowPass rumble, rumbleSmooth;
  Sweep engine, whine;
  float cough = 1;
  LowPass sputter;  // softens the coughs so they do not click
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = at(i);
    // The engine fails: it drops in pitch, coughs, and the dive's whine falls with it.
    if (i % 1100 == 0) cough = gate.next() > -0.3f ? 1.0f : 0.15f;
    const float hz = glide(110, 45, t, kLength);
    const float phase = engine.step(hz);
    const float body = std::sin(kTau * phase) + 0.5f * std::sin(2 * kTau * phase);
    const float dive = whine.sine(glide(900, 300, t, kLength));
    const float fade = decay(t, 1.6f);
    s[i] = (body * sputter.step(cough, 60) * 0.6f + dive * 0.3f +
            rumbleSmooth.step(rumble.step(noise.next(), 500), 500) * 1.5f) *
           fade;
  }
  fadeEdges(s, 0.01f, 0.3f);
  normalise(s);
  return s;
}

}  // namespace torreta::sounds::recipes
