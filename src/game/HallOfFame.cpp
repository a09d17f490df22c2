/*
 * Keeps the ranking rules apart from storage: the functions on plain rows repair, place and
 * insert, while those taking the engine read the table, apply the rules and write it back. Each
 * read goes through the repair, so the placing code can rely on rows sorted best first and at most
 * ten long. An index returned by enterGame is what renameEntry later takes to find the same row.
 */
#include "game/HallOfFame.h"

#include <algorithm>
#include <cctype>

#include "base/StoredValues.h"
#include "platform/core/Engine.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace torreta::hall {
namespace {

// Level n is the level a game reached, counted from 1.
constexpr int kMaxLevel = stored::kMaxNivel + 1;

void warn(const std::string& what) {
  engine::logWarning("hall of fame: " + what);
}

bool isDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

bool isShownName(const std::string& name) {
  return name == kNoName || (!name.empty() && stored::isKeyboardName(name));
}

// Strictly greater, so equal points do not count as out of order.
bool better(const Entry& a, const Entry& b) {
  return a.points > b.points;
}

}  // namespace

std::vector<Entry> sane(std::vector<Entry> rows) {
  std::vector<Entry> out;
  for (Entry& row : rows) {
    // Numbered by the rows kept so far: after a dropped row, the next one is reported under the
    // same number.
    const std::string place = "entry " + std::to_string(out.size() + 1);
    if (row.points <= 0) {
      warn(place + " has " + std::to_string(row.points) + " points, which no game enters with; left out");
      continue;
    }
    if (row.level < 1 || row.level > kMaxLevel) {
      warn(place + " has level " + std::to_string(row.level) + ", which no game reaches; shown as 1");
      row.level = 1;
    }
    if (!isShownName(row.name)) {
      warn(place + " has a name the keyboard cannot type; shown as " + kNoName);
      row.name = kNoName;
    }
    if (!isDate(row.date)) {
      warn(place + " has a date that is not YYYY-MM-DD; shown without one");
      row.date.clear();
    }
    out.push_back(std::move(row));
  }
  if (!std::is_sorted(out.begin(), out.end(), better)) {
    warn("the entries were out of order; sorted by points");
    std::stable_sort(out.begin(), out.end(), better);
  }
  // Cut only after sorting, so the rows that drop out are the lowest.
  if (out.size() > static_cast<std::size_t>(kPlaces)) {
    warn("more than " + std::to_string(kPlaces) + " entries; the lowest are left out");
    out.resize(kPlaces);
  }
  return out;
}

// Needs rows sorted best first. Against 500, 300, 300 a game of 300 beats none and gets index 3,
// below its equals. In a full table that beats-none index is 10, which becomes -1.
int placeFor(const std::vector<Entry>& rows, int points) {
  if (points <= 0) return -1;
  const auto at =
      std::find_if(rows.begin(), rows.end(), [points](const Entry& e) { return points > e.points; });
  const auto index = static_cast<int>(at - rows.begin());
  return index < kPlaces ? index : -1;
}

int insert(std::vector<Entry>& rows, Entry entry) {
  const int place = placeFor(rows, entry.points);
  if (place < 0) return -1;
  rows.insert(rows.begin() + place, std::move(entry));
  if (rows.size() > static_cast<std::size_t>(kPlaces)) rows.resize(kPlaces);
  return place;
}

std::string enteringName(const engine::SettingsStore& settings) {
  const std::string name = stored::recordName(settings);
  return name.empty() ? kNoName : name;
}

std::string today() {
  return engine::localTimeNow("%Y-%m-%d");
}

std::vector<Entry> read(engine::Engine& engine) {
  return sane(engine.hallOfFame().rows());
}

int enterGame(engine::Engine& engine, int points, int level) {
  std::vector<Entry> rows = read(engine);
  // The level is clamped to the range sane accepts, so the new row's level needs no repair when
  // read back.
  const int place =
      insert(rows, {enteringName(engine.settings()), points, std::clamp(level, 1, kMaxLevel), today()});
  if (place >= 0) engine.hallOfFame().replace(std::move(rows), place);
  return place;
}

void renameEntry(engine::Engine& engine, int place, std::string_view name) {
  std::vector<Entry> rows = read(engine);
  if (place < 0 || place >= static_cast<int>(rows.size())) return;
  const std::string shown = name.empty() || !stored::isKeyboardName(name) ? kNoName : std::string(name);
  // An unchanged name causes no write.
  if (rows[static_cast<std::size_t>(place)].name == shown) return;
  rows[static_cast<std::size_t>(place)].name = shown;
  engine.hallOfFame().replace(std::move(rows), place);
}

}  // namespace torreta::hall
