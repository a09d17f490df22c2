#pragma once
// How well the bot plays: one number from 0 (a casual player) to 1 (a perfect aim), and the
// human limits every skill keeps, each a named setting with its default. The skill scales the
// aim's noise and hesitation; it never buys a reaction faster than a person's or a finger
// faster than a finger.

#include <optional>
#include <string_view>

namespace torreta::bot {

struct HumanLimits {
  float reactionSeconds = 0.25f;             // what the bot sees is this old when it acts on it
  float aimNoiseDegrees = 1.2f;              // spread of the point it aims at, each way
  float knobUnitsPerSecond = 6.0f;           // how fast a thumb moves the knob (full throw 1)
  float burstSeconds = 0.45f;                // fire held this long once the aim is on
  float burstPauseSeconds = 0.45f;           // and then let go at least this long
  float aimToleranceDegrees = 0.88f;         // aim this close (beyond the target's size) to fire
  float lookAroundDegreesPerSecond = 20.0f;  // search turn while nothing is seen or on radar
};

// The defaults above are those of the default level.
struct BotSkill {
  double level = 0.6;  // 0 casual .. 1 perfect aim
  HumanLimits limits;
};

// The named settings the playability table measures.
inline constexpr double kSkillCasual = 0.25;
inline constexpr double kSkillGood = 0.6;
inline constexpr double kSkillPerfect = 1.0;

// The limits of a skill level: the noise shrinks to nothing at 1, a casual player waits longer
// between bursts and fires on a looser aim.
HumanLimits limitsFor(double level);
BotSkill skillFor(double level);
// "casual", "good", "perfect" or a number from 0 to 1; nothing for anything else.
std::optional<double> parseSkill(std::string_view text);

}  // namespace torreta::bot
