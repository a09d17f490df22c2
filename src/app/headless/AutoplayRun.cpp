// --autoplay: whole games played by the bot, one JSON line each and a summary line.

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <vector>

#include "app/headless/HeadlessApp.h"
#include "app/headless/Json.h"
#include "scenes/Autoplay.h"

namespace torreta {
namespace {

// `value` to `places` decimals, so that the line prints it short.
double rounded(double value, int places) {
  // Scales up, rounds to a whole number and scales back: 0.66666 to 4 places becomes 6666.6, then
  // 6667, then 0.6667.
  const double scale = std::pow(10.0, places);
  return std::round(value * scale) / scale;
}

// Fields appear in the order of these calls. Only the accuracy and the game time are rounded; the
// other numbers go out as recorded. Each `key` must be followed by exactly one value.
std::string gameLine(const bot::GameRecord& r) {
  JsonWriter json;
  json.beginObject();
  json.key("seed").value(static_cast<std::int64_t>(r.seed));
  json.key("skill").value(r.skill);
  json.key("level").value(r.level);
  json.key("points").value(r.points);
  json.key("planesDowned").value(r.planesDowned);
  json.key("bombsShot").value(r.bombsShot);
  json.key("livesLostToBullets").value(r.livesLostToBullets);
  json.key("livesLostToBombs").value(r.livesLostToBombs);
  json.key("shotsFired").value(r.shotsFired);
  json.key("accuracy").value(rounded(r.accuracy(), 4));
  json.key("gameSeconds").value(rounded(r.gameSeconds, 2));
  json.key("endedBy").value(r.endedBy);
  json.key("nameTyped").value(r.nameTyped);
  json.endObject();
  return json.text();
}

// The value below which `fraction` of the sorted values lie (nearest rank).
int percentile(const std::vector<int>& sorted, double fraction) {
  // The rank runs from 1, so the clamp keeps it inside the list and the final -1 turns it into an
  // index. With 3 values, a fraction of 0.5 gives ceil(1.5) = 2, the middle one; with 5 values,
  // 0.1 gives ceil(0.5) = 1, the smallest.
  if (sorted.empty()) return 0;
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::string summaryLine(const std::vector<bot::GameRecord>& records, double skill) {
  std::vector<int> levels;
  std::map<std::string, int> endings;
  long points = 0, fired = 0, hit = 0;
  for (const bot::GameRecord& r : records) {
    levels.push_back(r.level);
    // A game with no recorded ending is counted under "none", so the counts of `endedBy` still add
    // up to the number of games.
    ++endings[r.endedBy.empty() ? "none" : r.endedBy];
    points += r.points;
    fired += r.shotsFired;
    hit += r.shotsHit;
  }
  // Both percentile() and the maximum taken from back() rely on this ascending order.
  std::sort(levels.begin(), levels.end());
  JsonWriter json;
  json.beginObject();
  json.key("summary").value(true);
  json.key("games").value(static_cast<int>(records.size()));
  json.key("skill").value(skill);
  json.key("levelMedian").value(percentile(levels, 0.5));
  json.key("levelP10").value(percentile(levels, 0.1));
  json.key("levelP90").value(percentile(levels, 0.9));
  json.key("levelMax").value(levels.empty() ? 0 : levels.back());
  json.key("meanPoints")
      .value(records.empty() ? 0.0
                             : rounded(static_cast<double>(points) / static_cast<double>(records.size()), 2));
  // Hits of all games over shots of all games, not the mean of the per-game figures: 10 hits of 10
  // shots and 0 of 90 give 0.1, not 0.5. Without a single shot it is 0.
  json.key("accuracy")
      .value(fired > 0 ? rounded(static_cast<double>(hit) / static_cast<double>(fired), 4) : 0.0);
  json.key("endedBy").beginObject();
  for (const auto& [threat, count] : endings) json.key(threat).value(count);
  json.endObject();
  json.endObject();
  return json.text();
}

}  // namespace

int runAutoplay(const AppOptions& options, std::ostream& out, std::ostream& err) {
  AutoplayGame game;
  if (!options.scene.empty()) game.scene = options.scene;
  // Without --skill the game keeps its own default, and the summary line prints the level taken
  // from there.
  if (options.skill) game.skill = bot::skillFor(*options.skill);
  const std::uint64_t first = options.seed.value_or(1);
  std::vector<bot::GameRecord> records;
  for (int i = 0; i < options.games; ++i) {
    // A fresh store in memory for every game: each starts as a first game on a new install.
    const auto engine = makeEngine(options, "", first + static_cast<std::uint64_t>(i));
    // Scenes are registered per engine, so the name can only be checked once one exists. Every
    // engine gets the same scenes, so a wrong name ends the run at the first game, before any line
    // is printed.
    if (!engine->hasScene(game.scene)) {
      err << "torreta: --autoplay: no scene named '" << game.scene << "' in this build\n";
      return 2;
    }
    // Engine and bot get the same seed, and nothing else in `game` changes between rounds. With
    // --seed 7 and --games 3 the seeds are 7, 8 and 9, so one game can be replayed alone by giving
    // its own seed.
    game.seed = first + static_cast<std::uint64_t>(i);
    records.push_back(playAutoplayGame(*engine, game));
    // Flushed game by game, so a reader can follow a long run and keeps the finished games if it
    // is cut short.
    out << gameLine(records.back()) << '\n' << std::flush;
  }
  out << summaryLine(records, game.skill.level) << '\n' << std::flush;
  return 0;
}

}  // namespace torreta
