/*
 * Checks values from the settings store against what the game could have written, and supplies
 * first-run values where they fail. Numbers go through a key, range and default held in one
 * setting record, while the tilt and the name have checks of their own. Most functions leave the
 * store as it is, so a bad value warns again on each read; readOrReset and the two first-run
 * writers are the ones that change it. The group checks tell a caller whether a first-run group
 * still has to be written.
 */
#include "base/StoredValues.h"

#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace torreta::stored {
namespace {

template <class T>
T outOfRange(const char* key, T stored, T firstRun) {
  std::ostringstream text;
  text << "settings: \"" << key << "\" holds " << stored << ", which the game never stores; using "
       << firstRun;
  engine::logWarning(text.str());
  return firstRun;
}

// One key of the name keyboard at the start of `text`: its length in bytes, or 0.
std::size_t keyboardCharacter(std::string_view text) {
  if (text.empty()) return 0;
  const char c = text.front();
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return 1;
  // The whole byte sequence of the letter must match, so a name cut in the middle of it gives 0.
  // In UTF-8 it takes two bytes.
  return text.starts_with("Ñ") ? std::string_view("Ñ").size() : 0;
}

// Walks the entries because a plain get cannot tell a missing key from a stored 0. A key held
// under another kind counts as missing too.
bool isStored(const engine::SettingsStore& settings, std::string_view key, engine::SettingsStore::Kind kind) {
  for (const auto& entry : settings.entries())
    if (entry.key == key) return entry.kind == kind;
  return false;
}

// A marker is whole when every key of its group is stored; a marker over a part of its group
// counts as absent.
bool groupWhole(const engine::SettingsStore& settings, bool markerSet, const char* marker,
                std::initializer_list<const char*> group) {
  // No warning here: an unset marker is the normal state before the first run.
  if (!markerSet) return false;
  for (const char* key : group) {
    if (isStored(settings, key, engine::SettingsStore::Kind::Float)) continue;
    engine::logWarning(std::string("settings: \"") + marker + "\" is set but \"" + key +
                       "\" of its group is missing; writing the group's first-run values again");
    return false;
  }
  return true;
}

}  // namespace

bool audioOptionsOpened(const engine::SettingsStore& settings) {
  return groupWhole(settings, settings.getInt(keys::kAudOptionInicio) != 0, keys::kAudOptionInicio,
                    {keys::kAudioTorreta, keys::kAudioCanon, keys::kAudioBalaCanon, keys::kAudioBalaEnemigo,
                     keys::kAudioTorreImpacto, keys::kAudioTorreExplota, keys::kAudioBombaCae,
                     keys::kAudioAvionMotor, keys::kAudioTotal, keys::kAudioRadar});
}

bool joystickSpeedsSet(const engine::SettingsStore& settings) {
  return groupWhole(settings, settings.getFloat(keys::kSaveSpeedJoiInicio) != 0.0f, keys::kSaveSpeedJoiInicio,
                    {keys::kSaveSpeedBtn, keys::kSaveSpeedBtnCanon});
}

// Without the marker the volumes are stored but audioOptionsOpened still answers false.
void writeFirstRunVolumes(engine::SettingsStore& settings, bool withMarker) {
  std::vector<engine::SettingsStore::Entry> group;
  if (withMarker) group.push_back(engine::SettingsStore::Entry::ofInt(keys::kAudOptionInicio, 1));
  for (const auto& [key, value] : keys::kFirstRunVolumes)
    group.push_back(engine::SettingsStore::Entry::ofFloat(key, value));
  settings.setFirstRun(group);
}

void writeFirstRunSpeeds(engine::SettingsStore& settings) {
  settings.setFirstRun({engine::SettingsStore::Entry::ofFloat(keys::kSaveSpeedJoiInicio, 1.0f),
                        engine::SettingsStore::Entry::ofFloat(keys::kSaveSpeedBtn, 0.5f),
                        engine::SettingsStore::Entry::ofFloat(keys::kSaveSpeedBtnCanon, 0.5f)});
}

int read(const engine::SettingsStore& settings, const IntSetting& setting) {
  const int value = settings.getInt(setting.key);
  if (value >= setting.low && value <= setting.high) return value;
  return outOfRange(setting.key, value, setting.firstRun);
}

float read(const engine::SettingsStore& settings, const FloatSetting& setting) {
  const float value = settings.getFloat(setting.key);
  if (value >= setting.low && value <= setting.high) return value;  // false for NaN
  return outOfRange(setting.key, value, setting.firstRun);
}

bool isKeyboardName(std::string_view rest) {
  int characters = 0;
  // The limit counts characters, not bytes. A name of ten keys leaves the loop with characters at
  // 10, which the final test refuses; a longer one stops there too, unread.
  while (!rest.empty() && characters <= kMaxNameCharacters) {
    const std::size_t size = keyboardCharacter(rest);
    if (size == 0) break;
    rest.remove_prefix(size);
    ++characters;
  }
  return rest.empty() && characters <= kMaxNameCharacters;
}

int readOrReset(engine::SettingsStore& settings, const IntSetting& setting) {
  const int value = read(settings, setting);
  // With a switch of range 0 to 1 stored as 7, read warns and gives 0, which differs from 7 and is
  // written back. The next call finds 0, so it neither warns nor writes.
  if (value != settings.getInt(setting.key)) settings.setInt(setting.key, value);
  return value;
}

engine::Vec3 tiltRest(const engine::SettingsStore& settings) {
  const engine::Vec3 rest{settings.getFloat(keys::kSaveInitAxisX), settings.getFloat(keys::kSaveInitAxisY),
                          settings.getFloat(keys::kSaveInitAxisZ)};
  // One bad axis discards all three: (0.1, 2.5, 0) gives (0, 0, 0), since 2.5 is beyond 2.
  for (const float axis : {rest.x, rest.y, rest.z}) {
    if (std::isfinite(axis) && std::fabs(axis) <= kMaxRestAxis) continue;
    std::ostringstream text;
    text << "settings: the tilt at rest holds " << rest.x << ", " << rest.y << ", " << rest.z
         << ", which no device reads at rest; using no calibration";
    engine::logWarning(text.str());
    return {0, 0, 0};
  }
  return rest;
}

std::string recordName(const engine::SettingsStore& settings) {
  const std::string name = settings.getString(keys::kSaveNombreSave);
  if (isKeyboardName(name)) return name;
  // Logs the length in bytes, not the text, which may hold anything.
  engine::logWarning("settings: \"" + std::string(keys::kSaveNombreSave) + "\" holds " +
                     std::to_string(name.size()) +
                     " bytes that are not a name typed on the game's keyboard; using no name");
  return "";
}

}  // namespace torreta::stored
