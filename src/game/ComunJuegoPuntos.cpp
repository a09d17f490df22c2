// Score, bonus lives, the record and the name entry typed by shooting the in-world keyboard.

#include <cstddef>
#include <string>

#include "base/GameRules.h"
#include "base/Language.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "base/StoredValues.h"
#include "game/ComunJuego.h"
#include "game/HallOfFame.h"
#include "game/Keyboard.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderables.h"
#include "platform/store/SettingsStore.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::Ref;
using engine::SceneObject;
using engine::Sequence;
namespace {

constexpr int kLetrasMax = 8;  // a letter is taken while the name has at most this many
constexpr float kBloqueoLetra = 0.5f;
constexpr const char* kMarcaNombre = "prefAgujero(Clone)";

// Names are typed with keys such as "Ñ", so lengths and cuts count characters, not bytes.
bool isContinuationByte(char c) {
  // UTF-8 continuation bytes have 10 as their top bits. "Ñ" is C3 91, and 91 & C0 gives 80, so
  // only its first byte counts as a character.
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int characterCount(const std::string& text) {
  int count = 0;
  for (char c : text)
    if (!isContinuationByte(c)) ++count;
  return count;
}

std::string firstCharacters(const std::string& text, int count) {
  std::size_t end = 0;
  // Stops at the first byte of the character after the last wanted one, so a two-byte letter is
  // never split: "AÑO" cut to 2 stops at byte 3 and gives "AÑ".
  for (int taken = 0; end < text.size(); ++end) {
    if (!isContinuationByte(text[end])) {
      if (taken == count) break;
      ++taken;
    }
  }
  return text.substr(0, end);
}

}  // namespace

void ComunJuego::loadScoreAndRecord() {
  nombreSave_ = stored::recordName(settings());
  if (nombre) nombre->text = nombreSave_;
  puntos = 0;
  puntosSumaVida_ = 0;
  // The stored letters count as already typed, so the next letter's mark and the cut made by
  // "atras" start from the right number.
  numeroNombre_ = characterCount(nombreSave_);
  record = stored::read(settings(), stored::kRecor);
  showScore();
  showRecord();
}

void ComunJuego::showScore() {
  if (textPuntos) textPuntos->text = "POINTS\n" + std::to_string(puntos);
}

void ComunJuego::showRecord() {
  if (textRecord) textRecord->text = nombreSave_ + "\nSCORE\n" + std::to_string(record);
}

void ComunJuego::SumaPuntos() {
  ++tally.hits;
  addPoints();
}

void ComunJuego::addPoints() {
  puntos += rules::kPuntosPorImpacto;
  showScore();
  puntosSumaVida_ += rules::kPuntosPorImpacto;
  if (puntosSumaVida_ < rules::kPuntosVidaExtra) return;
  puntosSumaVida_ = 0;
  GanaVida();
}

void ComunJuego::TecladoOn() {
  scrComun->btnFinOnOff = 1;
  scrComun->object().setEuler({0, 0, 0});
  if (btnFinJuego) {
    // The source stays disabled until TerminaJuego enables it again, which it does only for a
    // score that at least equals the record.
    if (auto* sonido = btnFinJuego->get<engine::AudioSource>()) sonido->setEnabled(false);
    btnFinJuego->setActive(false);
  }
  showStoredName();
  if (tecladoOnOff) tecladoOnOff->setActive(true);
  if (nombreOnOff) nombreOnOff->setActive(true);
  TorretaLimpiarCristal();
}

// The entry can be opened twice (the end-of-game button, then the end sequence 4 s later), with
// letters shot in between: the name goes back to the stored one, so its count and marks must too,
// or "atras" would cut the wrong number of characters.
void ComunJuego::showStoredName() {
  const int guardados = characterCount(nombreSave_);
  // With three letters stored and six typed, this removes marks 6, 5 and 4. If letters were
  // deleted below the stored length there is nothing to remove, and the count just goes back up.
  for (; numeroNombre_ > guardados; --numeroNombre_)
    if (SceneObject* marca = find(kMarcaNombre + std::to_string(numeroNombre_))) marca->remove();
  numeroNombre_ = guardados;
  if (nombre) nombre->text = nombreSave_;
}

Sequence ComunJuego::Teclado(std::string caracter, Ref<SceneObject> otro, engine::Vec3 posicion) {
  if (caracter == "empezar") {
    startSequence(Empezar());
    co_return;
  }
  // Both barrels may hit the same key a moment apart: one press types one letter, or deletes one.
  if (retardoNombre_ != 0) co_return;
  if (caracter == "atras") {
    QuitarCaracter();
  } else {
    const std::string actual = nombre ? nombre->text : std::string();
    if (characterCount(actual) > kLetrasMax) co_return;
    typeLetter(caracter, otro, posicion);
  }
  retardoNombre_ = 1;
  co_await engine::wait(kBloqueoLetra);
  retardoNombre_ = 0;
}

void ComunJuego::typeLetter(const std::string& caracter, const Ref<SceneObject>& otro,
                            engine::Vec3 posicion) {
  ++numeroNombre_;
  if (agujero) {
    const float z = otro ? otro->position().z - 1.0f : posicion.z;
    SceneObject& marca = scene().instantiate(agujero);
    marca.setPosition({posicion.x, posicion.y, z});
    marca.setName(kMarcaNombre + std::to_string(numeroNombre_));
    const float offset = keyboard::kMarkLooks[random().range(0, 2)];
    if (auto* malla = marca.getInChildren<engine::MeshRenderer>())
      malla->material().textureOffset = {0, offset};
  }
  if (nombre) nombre->text += caracter;
}

void ComunJuego::QuitarCaracter() {
  if (!nombre || nombre->text.empty()) return;
  // The mark carries the current count, so it goes before the count drops: from "ANNA", mark 4 is
  // removed and three letters are kept. Letters loaded from the store may have no mark; then only
  // the text is cut.
  if (SceneObject* marca = find(kMarcaNombre + std::to_string(numeroNombre_))) marca->remove();
  --numeroNombre_;
  nombre->text = firstCharacters(nombre->text, numeroNombre_);
}

Sequence ComunJuego::Empezar() {
  TorretaLimpiarCristal();
  nombreSave_ = nombre ? nombre->text : std::string();
  settings().setString(keys::kSaveNombreSave, nombreSave_);
  hall::renameEntry(engine(), tally.hallPlace, nombreSave_);
  record = puntos;
  showRecord();
  settings().setInt(keys::kSaveRecor, record);
  if (destructor) destructor->setActive(false);
  if (nombreOnOff) nombreOnOff->setActive(false);

  co_await engine::wait(1.0f);

  if (textNivel) {
    const std::string r = std::to_string(record);
    textNivel->text = isSpanish(lenguaje_) ? "NUEVO\nRECORD\n" + r + "\nENHORABUENA"
                                           : "NEW\nRECORD\n" + r + "\nCONGRATULATION";
  }
  fondoFin->setActive(true);
  setBannerSpeed(0.2f);

  co_await engine::wait(5.0f);
  engine().loadScene(kSceneMenu);
}

}  // namespace torreta
