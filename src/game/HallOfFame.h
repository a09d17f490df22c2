#pragma once
// The hall of fame: the ten best games on this device, best first, each with its name, points,
// level reached and date. A game that ends with points enters when the hall has room or when
// it beats the tenth; a game level with others goes below them, the older keep their places.
// It enters under the last name typed on the keyboard ("---" when none was ever typed), and
// takes the name typed for a new record once the player has typed it. The rows live in the
// engine's hall of fame table (platform/store/HallOfFameStore.h); what the file holds is
// read back made sane (a warning for each repair) and never trusted blindly.

#include <string>
#include <string_view>
#include <vector>

#include "platform/store/HallOfFameStore.h"

namespace engine {
class Engine;
class SettingsStore;
}  // namespace engine

namespace torreta::hall {

inline constexpr int kPlaces = 10;
inline constexpr const char* kNoName = "---";

using Entry = engine::HallOfFameStore::Row;

// At most kPlaces rows, best first (a list out of order is sorted, equal points keep their
// order); rows without points go, a level below 1 or past any reachable one is brought in, a
// name the keyboard cannot type reads "---" and a date that is not YYYY-MM-DD reads "".
std::vector<Entry> sane(std::vector<Entry> rows);
// The index a game of `points` would take, or -1 when it does not get in.
int placeFor(const std::vector<Entry>& rows, int points);
// Puts `entry` in its place, the eleventh dropping out; its index, or -1 (nothing changed).
int insert(std::vector<Entry>& rows, Entry entry);
// The name a game enters under: the last name typed, else "---".
std::string enteringName(const engine::SettingsStore& settings);
// Today's local date, "YYYY-MM-DD".
std::string today();

// The engine's hall, made sane.
std::vector<Entry> read(engine::Engine& engine);
// Enters a game that has just ended, written in one transaction when it gets in; its index,
// or -1.
int enterGame(engine::Engine& engine, int points, int level);
// Gives the entry at `place` (from enterGame in this run) the name typed for the record;
// "" stands for "---". Nothing happens for place -1.
void renameEntry(engine::Engine& engine, int place, std::string_view name);

}  // namespace torreta::hall
