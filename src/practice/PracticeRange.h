#pragma once
// The practice range's controller on its placement line: the pivot "LineaAvionPrueba" above the
// turret with "Linea" at the same point; a target spawns at the pivot, swings it to a bearing
// and goes out along "Linea", so it circles at twice the pivot's height. The pivot stands above
// the cabin so that a target copied there is never seen before it takes its place.

#include "platform/core/Scene.h"

namespace torreta {

class ComunJuego;
class EscenaPracticasN;

namespace range {
inline constexpr float kMountHeight = 10.0f;  // targets circle 20 units up, 60 to 129 out
}  // namespace range

// The placement line with the practice controller on it, given both target templates and `comun`.
EscenaPracticasN& buildPracticeRange(engine::Scene& scene, ComunJuego& comun);

}  // namespace torreta
