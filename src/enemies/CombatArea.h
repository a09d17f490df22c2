#pragma once
// Where the planes fly in "juego": the boundary of the play area (walls, ceiling and floor,
// tagged "limiteAvion"), the attack sphere "centroTorre" round the cabin, the aim point
// "objetivo2", the "SueltaBomba" volumes where planes may drop their bombs, and the side
// bombers' placement line ("LineaAvionPrueba" with "Linea" under it).

#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace torreta {

namespace combatArea {
// The inner faces of the walls stand at +-kInnerFace; walls, ceiling and floor are kThickness
// thick, so the whole area spans +-(kInnerFace + kThickness).
inline constexpr float kInnerFace = 260.0f;
inline constexpr float kThickness = 100.0f;
inline constexpr float kOuterHalfWidth = kInnerFace + kThickness;
// Height of "Linea" over its pivot; the side bombers circle at twice this height.
inline constexpr float kLineaHeight = 9.0f;
}  // namespace combatArea

void buildBoundary(engine::Scene& scene);
// The attack sphere is centred on the cabin, the object `cabinCentre`.
void buildAttackVolumes(engine::Scene& scene, const engine::SceneObject& cabinCentre);
void buildBombReleaseVolumes(engine::Scene& scene);
// The pivot at the centre of the world that a side bomber turns to its bearing, and the line
// under it that gives the bombers their height.
void buildBomberLine(engine::Scene& scene);
// The same placement line with the pivot `pivotHeight` up and "Linea" `lineaHeight` above it:
// a plane placed from it flies at twice the height of "Linea". Returns the pivot.
engine::SceneObject& buildPlacementLine(engine::Scene& scene, float pivotHeight, float lineaHeight);

// Places `plane` on its circle from the placement line, as the side bombers and the practice
// targets both are: the pivot turns to a random bearing, the plane goes out along "Linea" a
// random distance (the line's height kept) and is let go there. Returns the speed it circles
// at, drawn faster the nearer it is (rules::kRumboCirculo and the figures after it). Without
// the line the plane stays where it is, and the same draws are made.
int placeOnCircle(engine::SceneObject& plane, engine::SceneObject* pivot, engine::SceneObject* line,
                  engine::Random& random);

}  // namespace torreta
