#pragma once
// A small game scene for the controller, turret and cannon tests: only the objects these
// components look up or are given, with bare plane templates tagged "enemigo" that tests count
// down by calling NumeroEnemigos themselves.

#include <string>

#include "game/ComunJuego.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderables.h"
#include "platform/ui/Widgets.h"
#include "support/SceneFixture.h"
#include "turret/Bala.h"
#include "turret/Disparo.h"
#include "turret/torretaN.h"

namespace mini_juego {

using engine::Ref;
using engine::SceneObject;

inline engine::AudioClipRef clip(const std::string& name) {
  auto c = std::make_shared<engine::AudioClip>();
  c->name = name;
  c->samples.assign(2205, 0.0f);  // 0.1 s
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

engine::Text& label(engine::Scene& scene, const std::string& name, SceneObject* parent);
void buildHud(engine::Scene& scene, Parts& parts, torreta::ComunJuego& comun);
void buildTurret(engine::Scene& scene, Parts& parts, torreta::ComunJuego& comun);
void buildKeyboard(engine::Scene& scene, Parts& parts, torreta::ComunJuego& comun);
engine::Template shellTemplate();

// The scene's builder; `parts` must outlive the scene.
inline std::function<void(engine::Scene&)> builder(Parts& parts) {
  return [&parts](engine::Scene& scene) {
    SceneObject& comunGo = scene.create("comunJuego");
    auto& comun = comunGo.add<torreta::ComunJuego>();
    comun.audioSource = &comunGo.add<engine::AudioSource>();
    comun.instanAvion = plane("AvionA", 135);
    comun.instanAvion1 = plane("AvionB", 315);
    comun.instanAvion2Der = plane("AvionDer", 90);
    comun.instanAvion2Izq = plane("AvionIzq", 270);
    comun.enemigoNivel = {"Jefe", [](SceneObject& root) { root.setTag("enemigo10"); }};
    comun.instaVida = {"Paracaidas", [](SceneObject& root) { root.setTag("paracaidas"); }};
    comun.agujero = {"prefAgujero", [](SceneObject& root) {
                       auto& r = root.add<engine::MeshRenderer>();
                       r.sharedMaterial = std::make_shared<engine::Material>();
                     }};
    parts.comun = &comun;
    buildHud(scene, parts, comun);
    buildTurret(scene, parts, comun);
    buildKeyboard(scene, parts, comun);
  };
}

inline engine::Text& label(engine::Scene& scene, const std::string& name, SceneObject* parent) {
  return scene.create(name, parent).add<engine::Text>();
}

inline void buildHud(engine::Scene& scene, Parts& parts, torreta::ComunJuego& comun) {
  SceneObject& canvas = scene.create("Canvas");
  canvas.add<engine::Canvas>();
  auto& vida = scene.create("VidaImg", &canvas).add<engine::Image>();
  vida.fillAmount = 1;
  parts.vidaImg = &vida;
  parts.textEnemigo = &label(scene, "TexEnemigo", &canvas);
  parts.textMunicion = &label(scene, "TexMunicion", &canvas);
  comun.textPuntos = parts.textPuntos = &label(scene, "TextPuntos", &canvas);
  comun.textRecord = parts.textRecord = &label(scene, "TextRecord", &canvas);
  SceneObject& nombreOnOff = scene.create("NombreOnOff", &canvas);
  comun.nombreOnOff = &nombreOnOff;
  comun.nombre = parts.nombre = &label(scene, "Nombre", &nombreOnOff);
  SceneObject& fondoFin = scene.create("FondoFin", &canvas);
  fondoFin.add<engine::Animator>();
  comun.fondoFin = parts.fondoFin = &fondoFin;
  comun.textNivel = parts.textNivel = &label(scene, "TextNivel", &fondoFin);
  comun.textPractica = &scene.create("TextPractica", &fondoFin);
  SceneObject& cristal = scene.create("CristalBalas", &canvas);
  for (int i = 0; i < 27; ++i) {
    SceneObject& hole = scene.create("Agujero" + std::to_string(i), &cristal);
    hole.add<engine::Image>();
    hole.add<engine::AudioSource>();
    hole.setLocalPosition({static_cast<float>(i * 10), 5, 0});
  }
  SceneObject& scrol = scene.create("scrol", &canvas);
  auto& area = scrol.add<engine::DragArea>();
  SceneObject& knob = scene.create("jostick", &scrol);
  area.knob = &knob;
  parts.knob = &knob;
  parts.marca = &scene.create("Marca", &canvas);
  parts.ubicacion = &scene.create("Ubicacion", &canvas);
  scene.create("PuntosRadarPadre", &canvas);
  parts.altimetro = &scene.create("Altimetro", &canvas);
  SceneObject& pausa = scene.create("FondoPausa", &canvas);
  pausa.setLocalPosition({0, 12, 3});
  parts.fondoPausa = &pausa;
  SceneObject& cielo = scene.create("Main Camera");
  auto& sky = cielo.add<engine::Sky>();
  comun.matCielo = parts.sky = &sky;
  for (int i = 0; i < 5; ++i) {
    auto m = std::make_shared<engine::Material>();
    m->name = "cielo" + std::to_string(i);
    comun.cielos.push_back(m);
  }
  parts.camara = &cielo.add<engine::Animator>();
  SceneObject& tecladoOnOff = scene.create("Teclado");
  comun.tecladoOnOff = &tecladoOnOff;
  parts.teclado = &tecladoOnOff;
  auto& btnFin = scene.create("BtnFinJuego", &canvas);
  btnFin.add<engine::AudioSource>();
  comun.btnFinJuego = &btnFin;
}

inline engine::Template shellTemplate() {
  return {"bala", [](SceneObject& root) {
            root.setTag("bala");
            auto& c = root.add<engine::SphereCollider>();
            c.radius = 0.1f;
            auto& body = root.add<engine::RigidBody>();
            body.setKinematic(true);
            body.useGravity = false;
            body.continuous = true;
            auto& bala = root.add<torreta::Bala>();
            SceneObject& boom = root.scene().create("explosion", &root);
            boom.add<engine::AudioSource>();
            boom.setActive(false);
            bala.explosion = &boom;
          }};
}

inline void buildTurret(engine::Scene& scene, Parts& parts, torreta::ComunJuego& comun) {
  SceneObject& torreta = scene.create("torreta");
  torreta.setTag("torreta");
  auto& volume = torreta.add<engine::SphereCollider>();
  volume.isTrigger = true;
  volume.radius = 5;
  volume.center = {0, 1.5f, 0};
  auto& sonido = torreta.add<engine::AudioSource>();
  sonido.setLoop(true);
  torreta.add<engine::Animator>();
  SceneObject& canon = scene.create("cañones", &torreta);
  canon.setLocalPosition({0, 1.5f, 0.5f});
  auto& motor = canon.add<engine::AudioSource>();
  motor.clip = clip("motor");
  motor.setLoop(true);
  SceneObject& targetGo = scene.create("Target", &canon);
  targetGo.setLocalPosition({0, 0, 0.02f});
  SceneObject& magnitudes = scene.create("Magnitudes", &torreta);
  magnitudes.setLocalPosition({0, 1.5f, 0.52f});
  parts.magnitudes = &magnitudes;

  SceneObject& armas = scene.create("Disparo", &canon);
  auto& disparo = armas.add<torreta::Disparo>();
  disparo.audioSource = &armas.add<engine::AudioSource>();
  disparo.audBalaOff = clip("audBalaOff");
  disparo.bala = shellTemplate();
  SceneObject& der = scene.create("direBala", &canon);
  der.setLocalPosition({0.3f, 0, 1});
  der.add<engine::AudioSource>().clip = clip("disparoDer");
  SceneObject& izq = scene.create("direBala1", &canon);
  izq.setLocalPosition({-0.3f, 0, 1});
  izq.add<engine::AudioSource>().clip = clip("disparoIzq");
  disparo.direBala = parts.direBala = &der;
  disparo.direBala1 = parts.direBala1 = &izq;
  disparo.partDisparo = parts.flashIzq = &scene.create("partDisparo", &izq);
  disparo.partDisparo1 = parts.flashDer = &scene.create("partDisparo1", &der);
  parts.flashIzq->setActive(false);
  parts.flashDer->setActive(false);

  auto& torre = torreta.add<torreta::torretaN>();
  torre.canon = parts.canon = &canon;
  torre.fondoPausa = parts.fondoPausa;
  torre.altimetro = parts.altimetro;
  torre.camaraAnima = parts.camara;
  torre.scrDisparo = &disparo;
  torre.audRota = clip("audRota");
  torre.audBtnMenu = clip("audBtnMenu");
  SceneObject& boom = scene.create("explosionCabina", &torreta);
  boom.add<engine::AudioSource>().clip = clip("explota");
  boom.setActive(false);
  torre.explosion = parts.explosionCabina = &boom;
  for (int i = 0; i < 2; ++i)
    torre.marco.push_back(&scene.create("Marco" + std::to_string(i)).add<engine::Image>());
  parts.torre = &torre;
  parts.disparo = &disparo;
  comun.scrComun = &torre;
  comun.scrDisparo = &disparo;
}

inline void buildKeyboard(engine::Scene& scene, Parts& parts, torreta::ComunJuego&) {
  for (const char* name : {"A", "B", "Ñ", "atras", "empezar"}) {
    SceneObject& key = scene.create(name, parts.teclado.get());
    key.setTag("teclado");
    key.setLocalPosition({0, 3, 12});
    key.add<engine::BoxCollider>().size = {1, 1, 0.4f};
  }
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
