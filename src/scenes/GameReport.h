#pragma once
// What the front ends and scripts may read of the game being played, without reaching into its
// components: the counts its summary shows.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Scene.h"

namespace torreta {

struct SummaryReport {
  bool ended = false;  // the game is over (its summary is, or was, on the screen)
  // The counts by name, in the order the summary shows them: "planes", "sideBombers",
  // "bosses", "bombs", "parachutes", "shots", "hits", "accuracy" (percent), "level".
  std::vector<std::pair<std::string, int>> counts;
  double seconds = 0;  // time played
  int hallPlace = 0;   // 1..10 once the ended game entered the hall of fame, else 0
};

// The tally of the game in `scene`; nothing when the scene has no game controller.
std::optional<SummaryReport> gameSummary(engine::Scene& scene);

}  // namespace torreta
