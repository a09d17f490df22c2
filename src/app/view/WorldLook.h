#pragma once
// How the world looks under a sky, worked out from the sky's two colours alone, so that any sky
// a scene sets gets a sun or a moon, clouds, fog and light that suit it: a dark zenith is a
// night (moon, stars, a cold dim light), a grey one an overcast day (no sun disc, a thick
// cloud deck, dense fog, a flat light), a warm horizon a low sun (long light the colour of the
// horizon), anything else a clear day with a high sun and a few clouds.

#include "platform/core/Math.h"

namespace torreta::frontend {

struct WorldLook {
  engine::Vec3 sunDirection;  // the way the light travels (toward the ground)
  engine::Vec3 sunColor;      // light on the world, before the scene light's intensity
  engine::Vec3 sunDisc;       // colour of the disc drawn in the sky (zero: no disc)
  engine::Vec3 ambientTop;    // light from above on surfaces that face up
  engine::Vec3 ambientBottom;
  engine::Vec3 fogColor;
  float fogDistance;  // scene units at which fog has taken about two thirds
  float fogMax;       // the most fog a far surface takes, so the mountains stay a silhouette
  float cloudCover;   // 0 clear to 1 a closed deck
  engine::Vec3 cloudLit;
  engine::Vec3 cloudShade;
  bool night;
  float shadowStrength;   // how dark the blob shadows under planes are, 0 to 1
  engine::Vec3 contrast;  // an outline colour that stands out against this sky
};

// `sceneSun` is the way the scene's main light travels: its compass bearing is kept (the sun
// stays on the side the scene put it) unless the sky says the sun is low, when it is set in
// front of where the player first looks, low on the horizon.
WorldLook lookFor(engine::Vec3 zenith, engine::Vec3 horizon, engine::Vec3 sceneSun);

float luminance(engine::Vec3 c);

}  // namespace torreta::frontend
