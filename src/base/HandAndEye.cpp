#include "base/HandAndEye.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace torreta::handAndEye {
namespace {

// The pause panel is 560 units tall; the screen has 720, less the banner's 56 at the bottom.
constexpr float kTallestPanelScale = 664.0f / 560.0f;

// An absent key (or one of another kind) reads 0, which stands for the first-run value.
int readChoice(const engine::SettingsStore& settings, const char* key, std::initializer_list<int> allowed,
               int firstRun) {
  const int value = settings.getInt(key);
  if (value == 0) return firstRun;
  if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return value;
  engine::logWarning("settings: \"" + std::string(key) + "\" holds " + std::to_string(value) +
                     ", which the options page never stores; using " + std::to_string(firstRun));
  return firstRun;
}

}  // namespace

float Options::panelScale() const {
  return std::min(hudScale(), kTallestPanelScale);
}

Options read(const engine::SettingsStore& settings) {
  Options o;
  o.leftHanded = readChoice(settings, kZurdo, {0, 1}, 0) == 1;
  o.sizePercent = readChoice(settings, kTamano, {100, 125, 150}, 100);
  o.calm = readChoice(settings, kCalma, {0, 1}, 0) == 1;
  o.radarShapes = readChoice(settings, kRadarFormas, {0, 1}, 0) == 1;
  return o;
}

int nextSize(int percent) {
  const auto* at = std::find(std::begin(kSizes), std::end(kSizes), percent);
  return at == std::end(kSizes) || at + 1 == std::end(kSizes) ? kSizes[0] : *(at + 1);
}

}  // namespace torreta::handAndEye
