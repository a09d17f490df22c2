/*
 * Assembles the practice range: puts the controller on a new placement line and hands it one
 * template per circling sense, both sharing the same two sounds, and the game controller that
 * keeps the count.
 */
#include "practice/PracticeRange.h"

#include "content/sounds/Sounds.h"
#include "enemies/CombatArea.h"
#include "game/ComunJuego.h"
#include "practice/EscenaPracticasN.h"
#include "practice/TargetPlane.h"

namespace torreta {

EscenaPracticasN& buildPracticeRange(engine::Scene& scene, ComunJuego& comun) {
  auto& range = buildPlacementLine(scene, range::kMountHeight, 0).add<EscenaPracticasN>();
  const TargetPlaneSounds sounds{sounds::planeEngine(), sounds::explosion()};
  range.avionDer = makeTargetPlaneTemplate(targetPlaneDer(), sounds);
  range.avionIzq = makeTargetPlaneTemplate(targetPlaneIzq(), sounds);
  range.scrComunJuego = &comun;
  return range;
}

}  // namespace torreta
