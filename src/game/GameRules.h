#pragma once
// The figures that fix how a game plays, each written once.

namespace torreta::rules {

// Bullet holes the cabin's glass can show ("CristalBalas" has one child per hole).
inline constexpr int kGlassHoles = 27;

}  // namespace torreta::rules
