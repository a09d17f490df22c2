/*
 * Sorts a sky into night, overcast or clear by its zenith, then fills a whole WorldLook from
 * blends of the two sky colours. lookFor() is the way in: it takes the compass bearing from the
 * scene's light, picks one builder and sets the outline colour last, since the builders leave that
 * at zero. Directions follow the travel of light, so they point away from the sun.
 */
#include "app/view/WorldLook.h"

#include <algorithm>
#include <cmath>

namespace torreta::frontend {

using engine::Vec3;

namespace {

float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// 0 for grey, 1 when a channel is zero. Near-black returns 0 to avoid dividing by almost nothing.
float saturation(Vec3 c) {
  const float high = std::max({c.x, c.y, c.z});
  const float low = std::min({c.x, c.y, c.z});
  return high > 1e-4f ? (high - low) / high : 0.0f;
}

// The way light travels from a sun at `elevation` degrees above the horizon on compass
// `bearing` degrees (0 along +z, the way the turret first faces; 90 along +x).
Vec3 fromSky(float bearing, float elevation) {
  const float b = glm::radians(bearing), e = glm::radians(elevation);
  return -Vec3(std::sin(b) * std::cos(e), std::sin(e), std::cos(b) * std::cos(e));
}

// Undoes fromSky(), negating travel to face the sun again. Light falling straight down has no
// bearing, so it gets 0.
float bearingOf(Vec3 travel) {
  if (std::abs(travel.x) + std::abs(travel.z) < 1e-4f) return 0;
  return glm::degrees(std::atan2(-travel.x, -travel.z));
}

WorldLook night(Vec3 zenith, Vec3 horizon) {
  WorldLook look{};
  look.night = true;
  look.sunDirection = fromSky(-22, 21);  // the moon, up and to the left of the first view
  look.sunColor = {0.2f, 0.24f, 0.38f};
  look.sunDisc = {0.92f, 0.93f, 1.0f};
  look.ambientTop = glm::mix(zenith, horizon, 0.5f) * 0.55f + Vec3(0.03f);
  look.ambientBottom = horizon * 0.15f;
  // Fog takes the horizon's colour in all three looks, so far land melts into the sky behind it.
  look.fogColor = horizon;
  look.fogDistance = 950;
  look.fogMax = 0.82f;
  look.cloudCover = 0.3f;
  look.cloudLit = glm::mix(horizon, Vec3(0.5f, 0.55f, 0.7f), 0.3f) * 0.75f;
  look.cloudShade = zenith * 1.3f + Vec3(0.02f);
  look.shadowStrength = 0.35f;
  return look;
}

WorldLook overcast(Vec3 zenith, Vec3 horizon, float bearing) {
  WorldLook look{};
  look.sunDirection = fromSky(bearing, 55);
  look.sunColor = Vec3(0.42f, 0.42f, 0.44f);
  look.sunDisc = Vec3(0);
  look.ambientTop = glm::mix(horizon, Vec3(1), 0.2f) * 0.62f;
  look.ambientBottom = horizon * 0.3f;
  look.fogColor = horizon;
  look.fogDistance = 620;
  look.fogMax = 0.9f;
  look.cloudCover = 0.85f;
  look.cloudLit = glm::mix(horizon, Vec3(1), 0.15f);
  look.cloudShade = glm::mix(zenith, horizon, 0.3f) * 0.85f;
  look.shadowStrength = 0.2f;
  return look;
}

// A clear sky, the sun high at `low` 0 and on the horizon at 1.
WorldLook clear(Vec3 zenith, Vec3 horizon, float bearing, float low) {
  WorldLook look{};
  // From 52 degrees down to 8.
  const float elevation = 52 - 44 * low;
  // The bearing switches at 0.5 instead of blending, so the sun is either on the scene's side or
  // at 20 degrees, never somewhere between.
  look.sunDirection = fromSky(glm::mix(bearing, 20.0f, low > 0.5f ? 1.0f : 0.0f), elevation);
  const Vec3 warm = glm::mix(Vec3(1), horizon * 1.15f, 0.65f * low);
  look.sunColor = glm::mix(Vec3(1.0f, 0.96f, 0.88f), warm, low) * (0.95f - 0.15f * low);
  look.sunDisc =
      glm::mix(Vec3(1.0f, 0.97f, 0.86f), glm::mix(horizon, Vec3(1, 0.95f, 0.8f), 0.6f), low) * 1.3f;
  // A low sun lights little of the land; the sky's light makes up for it.
  look.ambientTop = glm::mix(zenith, Vec3(1), 0.4f) * (0.5f + 0.25f * low);
  look.ambientBottom = glm::mix(Vec3(0.22f, 0.25f, 0.16f), horizon * 0.3f, 0.5f);
  look.fogColor = horizon;
  look.fogDistance = 1150 - 150 * low;
  look.fogMax = 0.8f;
  look.cloudCover = 0.32f + 0.12f * low;
  look.cloudLit = glm::mix(Vec3(1.0f), glm::mix(horizon, Vec3(1), 0.35f) * 1.08f, low);
  look.cloudShade =
      glm::mix(glm::mix(zenith, Vec3(1), 0.55f) * 0.9f, glm::mix(zenith, horizon, 0.35f) * 0.8f, low);
  look.shadowStrength = 0.55f - 0.15f * low;
  return look;
}

}  // namespace

// Rec. 709 weights, which add up to 1: a grey of 0.4 gives 0.4.
float luminance(Vec3 c) {
  return 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z;
}

WorldLook lookFor(Vec3 zenith, Vec3 horizon, Vec3 sceneSun) {
  const float bearing = bearingOf(sceneSun);
  WorldLook look;
  // Darkness is tested first, so a dark zenith is night however saturated it is. For a clear sky,
  // the horizon's red minus blue sets how low the sun is: 0.125 gives 0.5, an elevation of 30
  // degrees.
  if (luminance(zenith) < 0.12f)
    look = night(zenith, horizon);
  else if (saturation(zenith) < 0.3f)
    look = overcast(zenith, horizon, bearing);
  else
    look = clear(zenith, horizon, bearing, smoothstep(-0.05f, 0.3f, horizon.x - horizon.z));
  // Judged by the horizon, not the zenith: a bright one gets a dark outline, a dim one a pale
  // outline.
  look.contrast = luminance(horizon) > 0.4f ? Vec3(0.05f, 0.05f, 0.07f) : Vec3(0.85f, 0.88f, 0.92f);
  return look;
}

}  // namespace torreta::frontend
