#pragma once
// Where the planes fly in "juego": the boundary of the play area (walls, ceiling and floor,
// tagged "limiteAvion"), the attack sphere "centroTorre" round the cabin and the aim point
// "objetivo2".

#include "platform/core/Scene.h"

namespace torreta {

namespace combatArea {
// The inner faces of the walls stand at +-kInnerFace; walls, ceiling and floor are kThickness
// thick, so the whole area spans +-(kInnerFace + kThickness).
inline constexpr float kInnerFace = 260.0f;
inline constexpr float kThickness = 100.0f;
inline constexpr float kOuterHalfWidth = kInnerFace + kThickness;
}  // namespace combatArea

void buildBoundary(engine::Scene& scene);
// The attack sphere is centred on the cabin, the object `cabinCentre`.
void buildAttackVolumes(engine::Scene& scene, const engine::SceneObject& cabinCentre);

}  // namespace torreta
