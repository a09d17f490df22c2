#pragma once
// A small game scene for the lives, glass and enemy-plane tests: the game controller with its
// life bar, enemy counter, 27 glass holes and end-of-game button, the turret with the few
// objects it needs, the radar points' parent, "objetivo2" and "centroTorre". The scene is not
// named "juego", so no level starts by itself.

#include <memory>
#include <string>

#include "game/ComunJuego.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Widgets.h"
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
  static constexpr int kHoles = 27;

  torreta::ComunJuego* comun = nullptr;
  torreta::torretaN* turret = nullptr;
  engine::SceneObject* radar = nullptr;
  engine::SceneObject* glass = nullptr;
  engine::SceneObject* button = nullptr;

  // Builds the scene, runs `extra` inside the build, and steps one frame so everything starts.
  void buildCombat(const std::function<void(engine::Scene&, CombatFixture&)>& extra = {}) {
    build([this, extra](engine::Scene& scene) {
      makeController(scene);
      makeTurret(scene);
      scene.create("objetivo2").setPosition({11, 7, 0});
      engine::SceneObject& attack = scene.create("centroTorre");
      auto& sphere = attack.add<engine::SphereCollider>();
      sphere.isTrigger = true;
      sphere.radius = 40;
      scene.create("Main Camera").setPosition({0, 2, -1});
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

 private:
  void makeController(engine::Scene& scene) {
    scene.create("VidaImg").add<engine::Image>().fillAmount = 1.0f;
    scene.create("TexEnemigo").add<engine::Text>();
    glass = &scene.create("CristalBalas");
    for (int i = 0; i < kHoles; ++i) {
      engine::SceneObject& hole = scene.create("agujero" + std::to_string(i), glass);
      hole.setLocalPosition({i * 10.0f, i * 5.0f, 0.25f});
      hole.add<engine::AudioSource>();
    }
    radar = &scene.create("PuntosRadarPadre");
    engine::SceneObject& object = scene.create("comunJuego");
    comun = &object.add<torreta::ComunJuego>();
    comun->audioSource = &object.add<engine::AudioSource>();
    comun->audBalaPasa = testClip("balaPasa");
    comun->audFinJuego = testClip("finJuego");
    comun->fondoFin = &scene.create("fondoFin");
    button = &scene.create("btnFinJuego");
    button->add<engine::AudioSource>().setEnabled(false);
    comun->btnFinJuego = button;
    engine::SceneObject& sweep = scene.create("destructor");
    sweep.setActive(false);
    comun->destructor = &sweep;
  }

  void makeTurret(engine::Scene& scene) {
    for (const char* required : {"Marca", "Ubicacion", "jostick", "Magnitudes", "Target"})
      scene.create(required);
    engine::SceneObject& object = scene.create("torreta");
    object.add<engine::AudioSource>();
    turret = &object.add<torreta::torretaN>();
    turret->fondoPausa = &scene.create("fondoPausa");
    turret->canon = &scene.create("canon", &object);
    comun->scrComun = turret;
  }
};

}  // namespace testing_support
