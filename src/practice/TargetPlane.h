#pragma once
// The practice range's two target plane templates, "AvionPruebaDer" (circling in the positive
// sense) and "AvionPruebaIzq" (the negative sense). A copy's root carries the engine sound, its
// hit box and a kinematic body with `AvionPruebasN`; the root faces away from the centre of its
// circle once placed, so the model inside is turned a quarter to fly nose first. Children:
// "modelo" (the whole model "avionEntero" with its propeller, and the broken model "avionTrozo"
// with `avionPracticaExplosion`), the smoke "humo", the explosion "explosion" and the wing-tip
// lights "triger", which go out when the plane is hit.

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

namespace torreta {

struct TargetPlaneSounds {
  engine::AudioClipRef motor;    // engine loop
  engine::AudioClipRef explota;  // the break-up
};

struct TargetPlaneConfig {
  const char* name;
  float noseHeading;  // the model's yaw inside the root: +90 flies the positive sense, -90 the other
  engine::Color color;
};

TargetPlaneConfig targetPlaneDer();
TargetPlaneConfig targetPlaneIzq();

engine::Template makeTargetPlaneTemplate(const TargetPlaneConfig& config, const TargetPlaneSounds& sounds);

}  // namespace torreta
