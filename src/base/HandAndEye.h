#pragma once
// The options for every hand and eye, kept under keys of their own. A key never written reads
// as today's game: right-handed, the interface at 100%, the screen moving with the cannon and
// the radar's marks told apart by colour only. A stored value the page could not have written
// reads as that first-run value, with a warning.

#include "platform/store/SettingsStore.h"

namespace torreta::handAndEye {

inline constexpr const char* kZurdo = "OpcionZurdo";              // int: 1 joystick right, fire left
inline constexpr const char* kTamano = "OpcionTamano";            // int: interface size, 100, 125 or 150 %
inline constexpr const char* kCalma = "OpcionCalma";              // int: 1 no shake and no muzzle glare
inline constexpr const char* kRadarFormas = "OpcionRadarFormas";  // int: 1 radar marks by shape too

inline constexpr int kSizes[] = {100, 125, 150};

struct Options {
  bool leftHanded = false;
  int sizePercent = 100;
  bool calm = false;
  bool radarShapes = false;

  // The HUD's scale, and the pause panel's: it grows with it until it fills the screen above
  // the banner (to about 118%).
  float hudScale() const { return static_cast<float>(sizePercent) / 100.0f; }
  float panelScale() const;
  bool operator==(const Options&) const = default;
};

Options read(const engine::SettingsStore& settings);
// The size after `percent` on the page's switch: 100, 125, 150, then 100 again.
int nextSize(int percent);

}  // namespace torreta::handAndEye
