#pragma once
// What the bot sees: the planes, bombs, parachutes and name-entry keys that are on the screen
// (in front of the camera, inside its field of view, not hidden behind the cabin's frame), and
// the blips on the radar. Nothing else of the scene reaches the bot's decisions.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace torreta::bot {

enum class SeenKind { Plane, Bomb, Parachute, Key };

struct Sighting {
  std::uint64_t id = 0;  // the object, to follow it from one look to the next
  SeenKind kind = SeenKind::Plane;
  engine::Vec3 position{0, 0, 0};
  float radius = 1;     // how big it looks, for the aim's tolerance
  std::string keyName;  // what the key types, for SeenKind::Key
};

// A radar blip: where it lies around the turret, as the display shows it.
struct RadarBlip {
  float bearingDegrees = 0;  // world heading, 0 = +z, positive toward +x
  float distance = 0;        // world units from the turret
};

struct View {
  double time = 0;
  std::vector<Sighting> seen;
  std::vector<RadarBlip> blips;
};

// The screen's shape: the HUD's reference canvas.
inline constexpr float kScreenAspect = 1280.0f / 720.0f;

// Whether a world point shows on the screen of the scene's main camera: ahead of it and inside
// its field of view. A scene without a camera shows nothing.
bool onScreen(const engine::Scene& scene, engine::Vec3 point);
// Whether the segment from the camera to the point crosses the cabin's frame (posts, roof beams,
// floor).
bool hiddenByCabinFrame(const engine::Scene& scene, engine::Vec3 point);
// One look at the scene, as the player would take it now.
View look(const engine::Scene& scene);

}  // namespace torreta::bot
