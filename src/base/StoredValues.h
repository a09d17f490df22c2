#pragma once
// The settings store read as the game wrote it. The file belongs to the player, who can edit it
// or damage it, so a value the game itself could never have stored (a level past any reachable
// one, a negative count, NaN, a name the keyboard cannot type) reads as the first-run value, with
// a warning. Components read the game's progress, controls and speeds through these, never
// through the raw store.

#include <string>
#include <string_view>

#include "base/GameRules.h"
#include "base/SettingsKeys.h"
#include "platform/core/Math.h"

namespace engine {
class SettingsStore;
}

namespace torreta::stored {

// Far beyond any level a player reaches (a level sends its number plus two planes), and far
// enough from the int limit that the level counts derived from it cannot overflow.
inline constexpr int kMaxNivel = 100000;
// The longest record holder's name the keyboard can type, in characters.
inline constexpr int kMaxNameCharacters = 9;

struct IntSetting {
  const char* key;
  int low, high;  // both included
  int firstRun;
};

struct FloatSetting {
  const char* key;
  float low, high;
  float firstRun;
};

inline constexpr IntSetting kContinua{keys::kSaveContinua, 0, 1, 0};
inline constexpr IntSetting kNivel{keys::kSaveNivel, 0, kMaxNivel, 0};
inline constexpr IntSetting kNivelJefe{keys::kSaveNivelJefe, 0, kMaxNivel + rules::kPrimerNivelJefe,
                                       rules::kPrimerNivelJefe};
inline constexpr IntSetting kMunicion{keys::kSaveMunicion, 0, 10 * kMaxNivel, rules::kCargaInicial};
inline constexpr IntSetting kRecor{keys::kSaveRecor, 0, 2147483647, 0};
inline constexpr IntSetting kAnimNumero{keys::kSaveAnimNumero, 0, 2, 0};
inline constexpr IntSetting kMando{keys::kSaveMando, 0, 1, 0};
inline constexpr IntSetting kAudio{keys::kSaveAudio, 0, 1, 0};
inline constexpr IntSetting kBtnJois{keys::kSaveBtnJois, 0, 1, 0};
// The advertising handshake: idle, requested, shown, acted on.
inline constexpr IntSetting kPublicidad{keys::kPublicidad, 0, 3, 0};
// The tilt at rest, in g: a device lies still under one g, so a reading beyond two is no rest.
inline constexpr float kMaxRestAxis = 2;
inline constexpr FloatSetting kSpeedBtn{keys::kSaveSpeedBtn, 0, 1, 0.5f};
inline constexpr FloatSetting kSpeedBtnCanon{keys::kSaveSpeedBtnCanon, 0, 1, 0.5f};

int read(const engine::SettingsStore& settings, const IntSetting& setting);
float read(const engine::SettingsStore& settings, const FloatSetting& setting);
// Whether the audio options' first-run group is whole: "AudOptionInicio" set and every volume
// of kFirstRunVolumes stored. A marker over an incomplete group (a kill between two sets of an
// older build) counts as absent, with a warning, so that the group is written again.
bool audioOptionsOpened(const engine::SettingsStore& settings);
// The same for the joystick speeds: "SaveSpeedJoiInicio" set and both speeds stored.
bool joystickSpeedsSet(const engine::SettingsStore& settings);
// The first-run groups, each written in one transaction with its marker.
void writeFirstRunVolumes(engine::SettingsStore& settings, bool withMarker);
void writeFirstRunSpeeds(engine::SettingsStore& settings);

// For the switches and the handshake, which several components read and toggle: the value
// through its range, and a value out of it is put back to the first-run value in the store,
// with one warning, so that every component from then on reads and toggles the same value.
int readOrReset(engine::SettingsStore& settings, const IntSetting& setting);
// The tilt the player calibrated as rest; (0, 0, 0), as never calibrated, when any axis is not
// finite or beyond kMaxRestAxis.
engine::Vec3 tiltRest(const engine::SettingsStore& settings);
// The record holder's name: at most kMaxNameCharacters keys of the name keyboard ("A".."Z",
// "Ñ", "0".."9"), else "".
std::string recordName(const engine::SettingsStore& settings);
// Whether `name` is at most kMaxNameCharacters keys of the name keyboard ("" is).
bool isKeyboardName(std::string_view name);

}  // namespace torreta::stored
