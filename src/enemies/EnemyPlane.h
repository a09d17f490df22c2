#pragma once
// The enemy plane templates of "juego" and what each copy carries: the whole and the broken
// model, propeller, hit collider, forward sensor, energy bar, guns and their bullet, effects,
// radar point, the bomb it carries under it and the body's banking and loop clips.

#include "content/PlaneModels.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

namespace torreta {

struct PlaneSounds {
  engine::AudioClipRef motor;     // engine loop
  engine::AudioClipRef cae;       // falling
  engine::AudioClipRef ataque;    // the sensor's attack sound
  engine::AudioClipRef explota;   // break-up explosion
  engine::AudioClipRef bombaCae;  // the whistle of its bomb once dropped
};

// The clips every plane carries, made in content/sounds.
PlaneSounds planeSounds();

struct PlaneTemplateConfig {
  const char* name;
  engine::Vec3 position;  // the template's own placement (the plane moves itself at start)
  float heading;          // local yaw in degrees
  int aleatorio;          // manoeuvre value before the first break-away, 0..3
  engine::Color color;    // the broken pieces
  models::Livery livery;  // the whole plane
};

// Planes A and B: heading 135 with `aleatorio` 1 and heading 315 with `aleatorio` 2; these
// headings keep the entry flight far from the turret.
PlaneTemplateConfig planeTemplateA();
PlaneTemplateConfig planeTemplateB();

engine::Template makePlaneTemplate(const PlaneTemplateConfig& config, const PlaneSounds& sounds);
// The enemy bullet, tagged "balaEnemigo": a trigger capsule 1.2 long along its flight.
engine::Template makeEnemyBulletTemplate();

}  // namespace torreta
