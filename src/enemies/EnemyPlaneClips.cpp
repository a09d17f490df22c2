#include "enemies/EnemyPlaneClips.h"

#include <memory>
#include <string>
#include <vector>

namespace torreta {

namespace {

constexpr float kBank = 35.0f;  // degrees of roll in a banked turn

engine::ClipRef rollClip(std::string name, const std::vector<engine::Key<engine::Vec3>>& rollKeys) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = std::move(name);
  clip->length = rollKeys.back().time;
  engine::Track track;
  for (const auto& key : rollKeys) track.rotation.push_back({key.time, engine::fromEuler(key.value)});
  clip->tracks.push_back(std::move(track));
  return clip;
}

// A positive turn about z lifts the right wing, so a bank to the right is a negative roll.
engine::ClipRef derecha() {
  return rollClip("derecha", {{0, {0, 0, 0}}, {0.6f, {0, 0, -kBank}}});
}
engine::ClipRef izquierda() {
  return rollClip("izquierda", {{0, {0, 0, 0}}, {0.6f, {0, 0, kBank}}});
}
engine::ClipRef dereCentro() {
  return rollClip("dereCentro", {{0, {0, 0, -kBank}}, {0.8f, {0, 0, 0}}});
}

// One turn about x in four quarters (a negative turn raises the nose).
engine::ClipRef loopin() {
  return rollClip("loopin",
                  {{0, {0, 0, 0}}, {1, {-90, 0, 0}}, {2, {-180, 0, 0}}, {3, {-270, 0, 0}}, {4, {0, 0, 0}}});
}

}  // namespace

void addPlaneClips(engine::Animation& player) {
  player.addClip(derecha());
  player.addClip(izquierda());
  player.addClip(dereCentro());
  player.addClip(loopin());
}

}  // namespace torreta
