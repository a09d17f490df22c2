#pragma once
// The in-world keyboard of the name entry, hanging in front of the cabin where the turret faces
// when the entry opens: solid keys tagged "teclado", each named after what it types ("A".."Z",
// "Ñ", "0".."9") or does ("atras", "empezar"); and the name mark template "prefAgujero", whose
// texture holds three looks at vertical offsets 0, -0.135 and -0.275.

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace torreta {

class ComunJuego;

namespace keyboard {
inline constexpr float kDistance = 14.0f;  // z of the keys' faces' centres
inline constexpr float kPitch = 1.2f;      // distance between key centres
inline constexpr float kKeySize = 1.0f;
// The mark's three looks: vertical texture offsets, each showing a band as tall as the mark.
inline constexpr float kMarkLooks[] = {0.0f, -0.135f, -0.275f};
inline constexpr float kMarkLookBand = 0.135f;
}  // namespace keyboard

struct KeySpot {
  const char* name;
  engine::Vec3 centre;
  float width;
};
// Every key and where it hangs, row by row from the top.
std::vector<KeySpot> keyboardLayout();

void buildKeyboard(engine::Scene& scene, ComunJuego& comun);
engine::Template markTemplate();

}  // namespace torreta
