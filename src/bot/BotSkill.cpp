/*
 * Turns a skill level into the bot's limits and reads a level from text.
 */
#include "bot/BotSkill.h"

#include <algorithm>
#include <cmath>

#include "platform/core/NumberText.h"

namespace torreta::bot {

HumanLimits limitsFor(double level) {
  // Level 0.6 gives a clumsiness of 0.4, so noise 1.2, tolerance 0.88 and pause 0.45: the defaults
  // in HumanLimits, which must change along with these factors.
  const float clumsy = static_cast<float>(1.0 - std::clamp(level, 0.0, 1.0));
  HumanLimits limits;
  limits.aimNoiseDegrees = 3.0f * clumsy;
  limits.aimToleranceDegrees = 0.4f + 1.2f * clumsy;
  limits.burstPauseSeconds = 0.25f + 0.5f * clumsy;
  return limits;
}

BotSkill skillFor(double level) {
  return {level, limitsFor(level)};
}

std::optional<double> parseSkill(std::string_view text) {
  if (text == "casual") return kSkillCasual;
  if (text == "good") return kSkillGood;
  if (text == "perfect") return kSkillPerfect;
  double level = 0;
  // NaN would pass both range comparisons, so finiteness is checked separately.
  if (!engine::parseNumber(text, level) || !std::isfinite(level) || level < 0 || level > 1)
    return std::nullopt;
  return level;
}

}  // namespace torreta::bot
