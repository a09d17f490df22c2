/*
 * Copies the controller's live tally into a report of plain named values, so callers hold nothing
 * that belongs to the scene.
 */
#include "scenes/GameReport.h"

#include "base/SceneContract.h"
#include "game/ComunJuego.h"

namespace torreta {

std::optional<SummaryReport> gameSummary(engine::Scene& scene) {
  engine::SceneObject* holder = scene.find(names::kComunJuego.name);
  const ComunJuego* comun = holder ? holder->get<ComunJuego>() : nullptr;
  // Covers both a missing object and one without the controller component.
  if (!comun) return std::nullopt;
  const GameTally& t = comun->tally;
  SummaryReport report;
  report.ended = comun->terminaJuego == 0;
  report.counts = {{"planes", t.planes}, {"sideBombers", t.sideBombers},    {"bosses", t.bosses},
                   {"bombs", t.bombs},   {"parachutes", t.parachutes},      {"shots", t.shots},
                   {"hits", t.hits},     {"accuracy", t.accuracyPercent()}, {"level", comun->nivel()}};
  report.seconds = t.seconds;
  // The tally counts places from 0, with -1 for none: -1 becomes 0, 0 becomes 1, 9 becomes 10.
  report.hallPlace = t.hallPlace + 1;
  return report;
}

}  // namespace torreta
