#pragma once
// The game scene "juego" built by its real builder for the lives, glass and enemy-plane tests,
// with the controller, the turret, the glass holes, the radar points' parent and the
// end-of-game button at hand. The scene is not named "juego", so no level starts by itself.

#include <memory>
#include <string>

#include "base/SceneContract.h"
#include "game/ComunJuego.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "scenes/JuegoScene.h"
#include "support/SceneFixture.h"
#include "turret/torretaN.h"

namespace testing_support {

inline engine::AudioClipRef testClip(const std::string& name, float seconds = 0.5f) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(clip->sampleRate)), 0.0f);
  return clip;
}

class CombatFixture : public SceneFixture {
 public:
  static constexpr int kHoles = torreta::rules::kGlassHoles;

  torreta::ComunJuego* comun = nullptr;
  torreta::torretaN* turret = nullptr;
  engine::SceneObject* radar = nullptr;
  engine::SceneObject* glass = nullptr;
  engine::SceneObject* button = nullptr;

  // Builds the scene, runs `extra` inside the build, and steps one frame so everything starts.
  void buildCombat(const std::function<void(engine::Scene&, CombatFixture&)>& extra = {}) {
    build([this, extra](engine::Scene& scene) {
      torreta::buildJuego(scene);
      namespace names = torreta::names;
      comun = scene.find(names::kComunJuego.name)->get<torreta::ComunJuego>();
      turret = scene.find(names::kTorreta.name)->get<torreta::torretaN>();
      radar = scene.find(names::kPuntosRadarPadre.name);
      glass = scene.find(names::kCristalBalas.name);
      button = comun->btnFinJuego.get();
      if (extra) extra(scene, *this);
    });
    frames(1);
  }

  int holesShown() const {
    int shown = 0;
    for (engine::SceneObject* hole : glass->children()) shown += hole->activeSelf() ? 1 : 0;
    return shown;
  }

  // A trigger volume on a new object, for calling hooks directly.
  engine::Collider& volume(const std::string& name, const std::string& tag) {
    engine::SceneObject& object = scene().create(name);
    object.setTag(tag);
    auto& shape = object.add<engine::SphereCollider>();
    shape.isTrigger = true;
    return shape;
  }
};

}  // namespace testing_support
