#pragma once
// The game scene for the controller, turret and cannon tests: the real "juego" with bare plane
// templates tagged "enemigo" that tests count down by calling NumeroEnemigos themselves, and
// handles to what the tests touch.

#include <string>

#include "base/SceneContract.h"
#include "game/ComunJuego.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderables.h"
#include "platform/ui/Widgets.h"
#include "scenes/JuegoScene.h"
#include "support/SceneFixture.h"
#include "turret/Disparo.h"
#include "turret/torretaN.h"

namespace mini_juego {

using engine::Ref;
using engine::SceneObject;

// A silent test clip of 0.1 s.
inline engine::AudioClipRef clip(const std::string& name) {
  auto c = std::make_shared<engine::AudioClip>();
  c->name = name;
  c->samples.assign(2205, 0.0f);
  return c;
}

inline engine::EngineConfig inLanguage(const std::string& language) {
  engine::EngineConfig config;
  config.language = language;
  return config;
}

inline engine::Template plane(const std::string& name, float heading) {
  return {name, [heading](SceneObject& root) {
            root.setTag("enemigo");
            root.setLocalPosition({0, 20, 150});
            root.setLocalEuler({0, heading, 0});
          }};
}

// Handles to what tests touch, filled by build().
struct Parts {
  Ref<torreta::ComunJuego> comun;
  Ref<torreta::torretaN> torre;
  Ref<torreta::Disparo> disparo;
  Ref<SceneObject> canon;
  Ref<SceneObject> knob;
  Ref<SceneObject> fondoPausa;
  Ref<SceneObject> fondoFin;
  Ref<SceneObject> marca;
  Ref<SceneObject> ubicacion;
  Ref<SceneObject> altimetro;
  Ref<SceneObject> magnitudes;
  Ref<SceneObject> explosionCabina;
  Ref<SceneObject> flashDer;  // partDisparo1, shown by a right-barrel shot
  Ref<SceneObject> flashIzq;  // partDisparo
  Ref<SceneObject> direBala;
  Ref<SceneObject> direBala1;
  Ref<SceneObject> teclado;
  Ref<engine::Animator> camara;
  Ref<engine::Text> textNivel;
  Ref<engine::Text> textEnemigo;
  Ref<engine::Text> textMunicion;
  Ref<engine::Text> textPuntos;
  Ref<engine::Text> textRecord;
  Ref<engine::Text> nombre;
  Ref<engine::Image> vidaImg;
  Ref<engine::Sky> sky;
};

// The real game scene with bare plane, boss and parachute templates, so that no plane flies or
// fires and tests count planes down by calling NumeroEnemigos themselves; `parts` must outlive
// the scene.
inline std::function<void(engine::Scene&)> builder(Parts& parts) {
  return [&parts](engine::Scene& scene) {
    torreta::buildJuego(scene);
    namespace names = torreta::names;
    auto& comun = *scene.find(names::kComunJuego.name)->get<torreta::ComunJuego>();
    comun.instanAvion = plane("AvionA", 135);
    comun.instanAvion1 = plane("AvionB", 315);
    comun.instanAvion2Der = plane("AvionDer", 90);
    comun.instanAvion2Izq = plane("AvionIzq", 270);
    comun.enemigoNivel = {"Jefe", [](SceneObject& root) { root.setTag("enemigo10"); }};
    comun.instaVida = {"Paracaidas", [](SceneObject& root) { root.setTag("paracaidas"); }};
    parts.comun = &comun;
    parts.torre = comun.scrComun;
    parts.disparo = comun.scrDisparo;
    torreta::torretaN& torre = *parts.torre;
    torreta::Disparo& disparo = *parts.disparo;
    parts.canon = torre.canon;
    parts.knob = scene.find(names::kJostick.name);
    parts.fondoPausa = torre.fondoPausa;
    parts.fondoFin = comun.fondoFin;
    parts.marca = scene.find(names::kMarca.name);
    parts.ubicacion = scene.find(names::kUbicacion.name);
    parts.altimetro = torre.altimetro;
    parts.magnitudes = scene.find(names::kMagnitudes.name);
    parts.explosionCabina = torre.explosion;
    parts.flashDer = disparo.partDisparo1;
    parts.flashIzq = disparo.partDisparo;
    parts.direBala = disparo.direBala;
    parts.direBala1 = disparo.direBala1;
    parts.teclado = comun.tecladoOnOff;
    parts.camara = torre.camaraAnima;
    parts.textNivel = comun.textNivel;
    parts.textEnemigo = scene.find(names::kTexEnemigo.name)->get<engine::Text>();
    parts.textMunicion = scene.find(names::kTexMunicion.name)->get<engine::Text>();
    parts.textPuntos = comun.textPuntos;
    parts.textRecord = comun.textRecord;
    parts.nombre = comun.nombre;
    parts.vidaImg = scene.find(names::kVidaImg.name)->get<engine::Image>();
    parts.sky = comun.matCielo;
  };
}

// A fixture that builds the scene as "juego" (or another name) with an "inicio" to return to.
class Fixture : public testing_support::SceneFixture {
 public:
  explicit Fixture(engine::EngineConfig config = {}) : SceneFixture(std::move(config)) {
    engine().registerScene("inicio", [](engine::Scene& s) { s.create("menu"); });
  }
  void start(const std::string& sceneName = "juego") {
    build(builder(parts), sceneName);
    frames(1);
  }
  torreta::ComunJuego& comun() { return *parts.comun; }
  torreta::torretaN& torre() { return *parts.torre; }
  torreta::Disparo& disparo() { return *parts.disparo; }
  int planes() { return static_cast<int>(scene().findAllWithTag("enemigo").size()); }

  Parts parts;
};

}  // namespace mini_juego
