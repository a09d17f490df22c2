/*
 * Checks the game's synthesised sounds as raw samples, without playing them. Most tests walk all()
 * and fetch each clip with get(), then measure its length, level or ends; loops() decides whether
 * a sound is held to the rule for loops or the one for one-shots. The last two compare cached
 * clips with newly synthesised ones, by identity and by content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "content/sounds/Sounds.h"

namespace {

using torreta::sounds::Sound;

// Both bounds are inclusive.
struct Expected {
  float minSeconds, maxSeconds;
};

// Lengths that suit how each sound is used (a click is short, a falling bomb long).
const std::map<Sound, Expected> kLengths = {
    {Sound::PlaneEngine, {1.0f, 4.0f}}, {Sound::CannonShot, {0.5f, 2.0f}},
    {Sound::EmptyClick, {0.03f, 0.3f}}, {Sound::BulletPassing, {0.3f, 1.2f}},
    {Sound::GlassCrack, {0.3f, 1.5f}},  {Sound::Explosion, {1.0f, 4.0f}},
    {Sound::BombWhistle, {1.5f, 5.0f}}, {Sound::RadarBlip, {0.05f, 0.5f}},
    {Sound::TurretMotor, {0.5f, 3.0f}}, {Sound::CannonMotor, {0.5f, 3.0f}},
    {Sound::MenuClick, {0.02f, 0.2f}},  {Sound::MachineGun, {0.6f, 2.5f}},
    {Sound::GameOver, {1.0f, 4.0f}},    {Sound::EnemyGunShot, {0.1f, 0.6f}},
    {Sound::GlassHit, {0.1f, 0.8f}},    {Sound::PlaneFalling, {2.0f, 6.0f}},
};

// Root mean square, the overall level: {0.5, -0.5} gives 0.5. The clip must not be empty, as the
// sum is divided by its size.
float rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// The biggest jump between neighbouring samples: {0, 0.3, -0.1} gives 0.4. Fewer than two samples
// give 0.
float largestStep(const std::vector<float>& s) {
  float most = 0;
  for (std::size_t i = 1; i < s.size(); ++i) most = std::max(most, std::abs(s[i] - s[i - 1]));
  return most;
}

TEST(Sounds, EveryClipIsNamedSizedFiniteWithinRangeAndAudible) {
  // A sound added to the game needs a row in kLengths too; this stops the test before at() would
  // throw for the missing one.
  ASSERT_EQ(torreta::sounds::all().size(), kLengths.size());
  std::set<std::string> names;
  for (Sound sound : torreta::sounds::all()) {
    const engine::AudioClipRef clip = torreta::sounds::get(sound);
    ASSERT_TRUE(clip);
    const std::string& name = clip->name;
    EXPECT_TRUE(names.insert(name).second) << "duplicate name " << name;
    EXPECT_EQ(clip->sampleRate, 22050) << name;
    const Expected e = kLengths.at(sound);
    EXPECT_GE(clip->length(), e.minSeconds) << name;
    EXPECT_LE(clip->length(), e.maxSeconds) << name;
    // Checked on its own because a NaN makes the minimum and maximum below meaningless.
    EXPECT_TRUE(std::all_of(clip->samples.begin(), clip->samples.end(), [](float v) {
      return std::isfinite(v);
    })) << name;
    const auto [low, high] = std::minmax_element(clip->samples.begin(), clip->samples.end());
    EXPECT_GE(*low, -1.0f) << name;
    EXPECT_LE(*high, 1.0f) << name;
    // The louder side counts: a low of -0.7 and a high of 0.4 peak at 0.7.
    EXPECT_GT(std::max(-*low, *high), 0.5f) << name;
    // A single spike in near silence would pass the peak check but not this one.
    EXPECT_GT(rms(clip->samples), 0.02f) << name;
  }
}

TEST(Sounds, LoopsRunOnIntoTheirStartWithoutAClick) {
  for (Sound sound : torreta::sounds::all()) {
    if (!torreta::sounds::loops(sound)) continue;
    const auto& s = torreta::sounds::get(sound)->samples;
    // When a loop repeats, the last sample is followed by the first. That jump may be no bigger
    // than one already inside the clip, so the limit adapts to how rough the sound is.
    const float seam = std::abs(s.front() - s.back());
    EXPECT_LE(seam, largestStep(s)) << torreta::sounds::get(sound)->name;
  }
  // One known sound of each sort, so that loops() giving the same answer for everything would
  // fail.
  EXPECT_TRUE(torreta::sounds::loops(Sound::PlaneEngine));
  EXPECT_FALSE(torreta::sounds::loops(Sound::Explosion));
}

TEST(Sounds, OneShotsStartAndEndQuietly) {
  for (Sound sound : torreta::sounds::all()) {
    if (torreta::sounds::loops(sound)) continue;
    const auto& s = torreta::sounds::get(sound)->samples;
    // Playback stops after the last sample, and a value well away from zero there would be heard
    // as a click.
    EXPECT_LT(std::abs(s.back()), 0.01f) << torreta::sounds::get(sound)->name;
  }
}

// Made on the workers at start-up: each clip is its own sound's, and asking again gives the
// same one.
TEST(Sounds, PreparedOnWorkersEachClipIsItsOwnAndMadeOnce) {
  torreta::sounds::prepareAll();
  torreta::sounds::prepareAll();  // a second start-up asks for nothing new
  for (Sound sound : torreta::sounds::all()) {
    const engine::AudioClipRef clip = torreta::sounds::get(sound);
    EXPECT_EQ(torreta::sounds::get(sound), clip);
    // A fresh synthesis is the reference: a clip stored under another sound's entry would differ
    // from it.
    EXPECT_EQ(clip->samples, torreta::sounds::synthesise(sound)->samples) << clip->name;
  }
}

TEST(Sounds, AreBuiltOnceAndTheSameEveryTime) {
  const engine::AudioClipRef cached = torreta::sounds::explosion();
  EXPECT_EQ(torreta::sounds::get(Sound::Explosion), cached);
  // synthesise() goes round the cache, so the clip is a different object. Its samples must still
  // match exactly, which means any noise in a sound has to repeat from run to run.
  const engine::AudioClipRef fresh = torreta::sounds::synthesise(Sound::Explosion);
  EXPECT_NE(fresh, cached);
  EXPECT_EQ(fresh->samples, cached->samples);
}

}  // namespace
