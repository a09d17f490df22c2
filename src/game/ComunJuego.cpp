// Start-up, levels and waves, the supply-drop counter, the restart and the practice count.

#include "game/ComunJuego.h"

#include <string>

#include "base/GameRules.h"
#include "base/Language.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "base/StoredValues.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/services/AppServices.h"
#include "platform/store/SettingsStore.h"
#include "turret/Disparo.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::Ref;
using engine::SceneObject;
using engine::Sequence;
using engine::Template;
namespace {

constexpr float kBannerSeconds = 5.0f;

void hideIfPresent(const Ref<SceneObject>& object) {
  if (object) object->setActive(false);
}

}  // namespace

// ReiniciarJuego uses both references without a check, so this has to run before a restart.
// scrDisparo is copied as it stands at the call; a later change on the turret is not followed.
void ComunJuego::takeTurret(torretaN& torre) {
  scrComun = &torre;
  scrDisparo = torre.scrDisparo;
}

void ComunJuego::onStart() {
  audio().setMasterVolume(settings().getFloat(keys::kAudioTotal));
  device().gyroEnabled = true;
  newSky();
  hideIfPresent(textPractica);
  fondoFin->setActive(false);
  hideIfPresent(btnFinJuego);
  hideIfPresent(nombreOnOff);
  hideIfPresent(tecladoOnOff);
  lenguaje_ = app().systemLanguage();

  // These lookups come before resetRun and showEnemigos, which write to the life image and the
  // enemy text and skip them while they are unset.
  vidaImg = &requireComponent<engine::Image>(*this, names::kVidaImg);
  textEnemigo = &requireComponent<engine::Text>(*this, names::kTexEnemigo);
  cristalBalas = find(names::kCristalBalas.name);
  PosicionCristales();
  resetRun();

  // What a restart keeps (lives lost so far, the parachute flag, the name entry) starts afresh.
  nuEnemigoRefe = 0;
  vidaResta_ = 0;
  cristal_ = 0;
  distanciaOn_ = 0;
  retardoNombre_ = 0;
  numeroNombre_ = 0;
  randonVidaOn = 0;
  showEnemigos(0);
  cantiEnemi_ = 0;

  const bool enJuego = scene().name() == kSceneGame;
  if (enJuego) loadScoreAndRecord();
  // Zero stands for no boss level saved yet. The first one is stored here, ahead of the read
  // further down that a continued game makes.
  if (settings().getInt(keys::kSaveNivelJefe) == 0)
    settings().setInt(keys::kSaveNivelJefe, rules::kPrimerNivelJefe);
  if (scene().name() == kScenePractice) {
    nuEnemigoRefe = rules::kObjetivosPractica;
    showEnemigos(nuEnemigoRefe);
  }

  nuDispaInstan_ = draw(rules::kBalasHastaPrimerParacaidas);

  // nivel_ is set one below the level to play, because Niveles adds one: a new game goes from 0 to
  // level 1, and a stored 6 resumes at level 7.
  if (stored::read(settings(), stored::kContinua) == 1) {
    nivel_ = stored::read(settings(), stored::kNivel);
    nivelJefe_ = stored::read(settings(), stored::kNivelJefe);
  } else {
    nivel_ = 0;
    nivelJefe_ = rules::kPrimerNivelJefe;
  }
  if (enJuego) Niveles();
}

// Shared by the first start and the restart. It leaves nivel_, the score and the drawn supply-drop
// target alone; the callers deal with the first two.
void ComunJuego::resetRun() {
  tally = GameTally{};
  TorretaLimpiarCristal();
  terminaJuego = 1;
  // The extra plane armed in an abandoned attempt must not land in the next one.
  cancelInvoke(kRetardoInstancia);
  tiempoOnOff_ = 0;
  nuDispaRefere_ = 0;
  vida = rules::kVidas;
  if (vidaImg) vidaImg->fillAmount = 1;
  numeroAgujeros = 0;
  agujeroMax = rules::kGlassHoles;
  cristalOnOff = 1;
}

int ComunJuego::draw(rules::Range range) {
  return random().range(range.min, range.max);
}

void ComunJuego::onUpdate() {
  supplyDropCounter();
}

// Compares the running count with the drawn target each frame. On a match the count returns to
// zero and a new target is drawn from the second range, so the next drop is counted from this one.
// The flag is raised even when there is no drop template.
void ComunJuego::supplyDropCounter() {
  if (nuDispaInstan_ != nuDispaRefere_) return;
  nuDispaRefere_ = 0;
  randonVidaOn = 1;
  nuDispaInstan_ = draw(rules::kBalasEntreParacaidas);
  if (instaVida) scene().instantiate(instaVida);
}

void ComunJuego::Niveles() {
  if (torretaN::instancia && torretaN::instancia->btnPausaOnOff == 1) torretaN::instancia->PausaMenu();
  if (destructorNivel) destructorNivel->setActive(true);
  ++nivel_;
  // Counts starts, not levels: a restart repeats the level number but still gets a new value here,
  // which lets CojeDatos recognise a banner that has been overtaken.
  ++arranquesNivel_;
  numeroEnemigo = nivel_ + rules::kEnemigosExtra;
  startSequence(CojeDatos());
}

// Saves progress and shows the banner, then sends the first plane or the boss after the wait.
// Level and start number are copied first because a restart can change the members while the
// sequence sleeps.
Sequence ComunJuego::CojeDatos() {
  const int nivel = nivel_;
  const int arranque = arranquesNivel_;
  GanaVida();
  nuEnemigoRefe = numeroEnemigo;
  // A boss level shows 1 for its single boss, while nuEnemigoRefe still holds the full
  // numeroEnemigo.
  showEnemigos(esNivelJefe() ? 1 : numeroEnemigo);
  cantiEnemi_ = 0;
  showBanner();
  // Stores the level before this one, since Niveles adds one on resuming. At level 7 a stored 5
  // becomes 6, while a stored 9 stays, so replaying early levels loses no progress.
  if (stored::read(settings(), stored::kNivel) < nivel) settings().setInt(keys::kSaveNivel, nivel - 1);
  if (scrDisparo && stored::read(settings(), stored::kMunicion) < scrDisparo->sumaBalas)
    settings().setInt(keys::kSaveMunicion, scrDisparo->sumaBalas);
  fondoFin->setActive(true);
  setBannerSpeed(0.2f);

  co_await engine::wait(kBannerSeconds);
  // A restart during the banner starts the level again; only its own banner may send the planes,
  // or the level would get two first planes (or a boss and ordinary planes).
  if (arranque != arranquesNivel_) co_return;

  newSky();
  fondoFin->setActive(false);
  if (textNivel) textNivel->text.clear();
  if (destructorNivel) {
    destructorNivel->setActive(false);
    destructorNivel->setPosition({0, -31, 0});
  }
  if (esNivelJefe()) {
    // Moving the boss level on makes esNivelJefe false for the level now running, so the choice
    // between boss and planes has to be made before this line.
    nivelJefe_ = nivel + rules::kNivelesEntreJefes;
    if (settings().getInt(keys::kSaveNivelJefe) < nivelJefe_)
      settings().setInt(keys::kSaveNivelJefe, nivelJefe_);
    if (enemigoNivel)
      scene().instantiate(enemigoNivel);
    else
      engine::logWarning("ComunJuego: the scene gives no boss template, no boss sent");
  } else {
    SalenAviones();
  }
}

void ComunJuego::showBanner() {
  if (!textNivel) return;
  const bool espanol = isSpanish(lenguaje_);
  const std::string l = std::to_string(nivel_);
  if (esNivelJefe()) {
    textNivel->color = engine::Color::red();
    textNivel->text = espanol ? "NIVEL\n" + l + "\nEL GRAN JEFE" : "LEVEL\n" + l + "\nTHE GREAT CHIEF";
  } else {
    const std::string n = std::to_string(numeroEnemigo);
    textNivel->color = engine::Color::white();
    textNivel->text = espanol ? "NIVEL\n" + l + "\nENEMIGOS\n" + n : "LEVEL\n" + l + "\nTARGETS\n" + n;
  }
}

bool ComunJuego::esNivelJefe() const {
  return nivel_ == nivelJefe_;
}

void ComunJuego::showEnemigos(int count) {
  if (textEnemigo) textEnemigo->text = std::to_string(count);
}

// The draw runs from 0 to 4 whatever the number of skies. With three skies a draw of 3 or 4 keeps
// the current one.
void ComunJuego::newSky() {
  const int r = random().range(0, 4);
  if (matCielo && r < static_cast<int>(cielos.size())) matCielo->material = cielos[r];
}

void ComunJuego::setBannerSpeed(float speed) {
  if (auto* animator = fondoFin->get<engine::Animator>()) animator->speed = speed;
}

// The limits are inclusive and tested in rising order. With anySideBomber false a side-bomber draw
// gives the right-hand one without a second draw. The result refers to a member, so spawnPlane can
// keep its address.
const Template& ComunJuego::choosePlane(bool anySideBomber) {
  const int r = draw(rules::kSorteoAvion);
  if (r <= rules::kHastaAvionA) return instanAvion;
  if (r <= rules::kHastaAvionB) return instanAvion1;
  if (!anySideBomber) return instanAvion2Der;
  return draw(rules::kSorteoLado) <= rules::kHastaLadoDer ? instanAvion2Der : instanAvion2Izq;
}

void ComunJuego::spawnPlane(bool anySideBomber) {
  const Template& plantilla = choosePlane(anySideBomber);
  aviInstancia_ = &plantilla;
  if (!plantilla) {
    engine::logWarning("ComunJuego: the scene gives no template for the plane drawn, no plane sent");
    return;
  }
  SceneObject& avion = scene().instantiate(plantilla);
  // Only the pitch is replaced, tilting the nose up ten degrees; the template's heading and roll
  // stay.
  const engine::Vec3 angulos = avion.localEuler();
  avion.setLocalEuler({-10.0f, angulos.y, angulos.z});
  elAvion_ = &avion;
}

void ComunJuego::SalenAviones() {
  spawnPlane(false);
  ++cantiEnemi_;
}

// Takes one enemy off the count, sends a replacement and, unless one is already pending, arms an
// extra plane after a random delay. With numeroEnemigo 4 and one plane sent, the first call leaves
// 3 to go and sends the second plane; the extra, when its delay ends, is the third.
void ComunJuego::NumeroEnemigos() {
  --nuEnemigoRefe;
  showEnemigos(nuEnemigoRefe);
  if (cantiEnemi_ != numeroEnemigo) {
    spawnPlane(true);
    ++cantiEnemi_;
    if (tiempoOnOff_ == 0) {
      tiempoOnOff_ = 1;
      const int t = draw(rules::kSegundosRetardoInstancia);
      tiempoEspera_ = static_cast<float>(t);
      invoke(kRetardoInstancia, tiempoEspera_, [this] { RetardoInstancia(); });
    }
  }
  if (nuEnemigoRefe <= 0) {
    Niveles();
    // An extra plane still pending belongs to the finished level, so it is dropped before it can
    // join the next one.
    cancelInvoke(kRetardoInstancia);
    tiempoOnOff_ = 0;
  }
}

void ComunJuego::RetardoInstancia() {
  if (tiempoOnOff_ != 1) return;
  // Cleared before the plane is sent, so the next NumeroEnemigos call can arm another delay even
  // if a pause stops this one.
  tiempoOnOff_ = 0;
  InstanciaAviones();
}

void ComunJuego::InstanciaAviones() {
  // An extra that falls due during a pause is skipped, neither counted nor queued again.
  if (scrComun && scrComun->btnPausaOnOff != 0) return;
  ++cantiEnemi_;
  spawnPlane(true);
}

// Restarts the current level with the score at zero. Ammunition starts at kCargaInicial, but a
// continued game replaces it with the saved amount.
void ComunJuego::ReiniciarJuego() {
  resetRun();
  scrDisparo->municionCount = rules::kCargaInicial;
  if (stored::read(settings(), stored::kContinua) == 1) {
    nivelJefe_ = stored::read(settings(), stored::kNivelJefe);
    scrDisparo->sumaBalas = stored::read(settings(), stored::kMunicion);
    scrDisparo->municionCount = scrDisparo->sumaBalas;
  }
  scrDisparo->MostrarMunicion();
  scrComun->btnFinOnOff = 1;
  puntos = 0;
  showScore();
  if (enerjiaEnemigo) enerjiaEnemigo->setValue(0);
  hideIfPresent(btnFinJuego);
  hideIfPresent(tecladoOnOff);
  fondoFin->setActive(false);
  // Cancels out the increment in Niveles: level 7 drops to 6 and starts again as 7.
  --nivel_;
  Niveles();
}

Sequence ComunJuego::Practicas() {
  --nuEnemigoRefe;
  showEnemigos(nuEnemigoRefe);
  // Testing for exactly zero lets the closing text and the return to the menu start once; a
  // further call takes the count to -1 and ends here.
  if (nuEnemigoRefe != 0) co_return;
  if (textPractica) textPractica->setActive(true);
  fondoFin->setActive(true);
  setBannerSpeed(0.3f);
  co_await engine::wait(3.0f);
  engine().loadScene(kSceneMenu);
}

}  // namespace torreta
