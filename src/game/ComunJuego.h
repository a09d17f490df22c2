#pragma once
// The game controller on "comunJuego": levels and waves, lives and the cracked cabin glass, the
// end of a game, score, record and name entry; in the practice scene it counts the targets.
// Operations are split by concern over ComunJuego.cpp (start-up, levels, waves),
// ComunJuegoVidas.cpp (lives, glass, end of game) and ComunJuegoPuntos.cpp (score, name entry).

#include <string>
#include <vector>

#include "base/GameRules.h"
#include "base/Match.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/render/Renderables.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class Disparo;
class torretaN;

class ComunJuego : public Match {
 public:
  // Lives, score, record, the wave's count and the sweeps the pieces of play touch are the
  // Match's (base/Match.h).
  // Lives and glass.
  engine::Ref<engine::Image> vidaImg;
  // Score and record.
  engine::Ref<engine::Text> nombre;
  engine::Ref<engine::Text> textPuntos;
  engine::Ref<engine::Text> textRecord;
  // Waves.
  int numeroEnemigo = 0;
  engine::Ref<engine::SceneObject> fondoNivel;  // not used
  engine::Ref<engine::Text> textNivel;
  engine::Template instanAvion;
  engine::Template instanAvion1;
  engine::Template instanAvion2Der;
  engine::Template instanAvion2Izq;
  // Name entry.
  engine::Ref<engine::SceneObject> tecladoOnOff;
  engine::Ref<engine::SceneObject> nombreOnOff;
  engine::Ref<engine::SceneObject> torreDisparos;  // not used
  engine::Template instaVida;
  engine::Template agujero;  // "prefAgujero"
  engine::Ref<engine::SceneObject> destructor;
  engine::Ref<engine::SceneObject> btnSiguiente;  // not used
  engine::Ref<engine::SceneObject> cristalBalas;
  int numeroAgujeros = 0;
  int agujeroMax = rules::kGlassHoles;
  int cristalOnOff = 1;
  engine::AudioClipRef audBalaPasa;
  engine::AudioClipRef audBalaToca;  // not used
  engine::AudioClipRef audFinJuego;
  int randonVidaOn = 0;
  engine::Ref<Disparo> scrDisparo;
  engine::Ref<torretaN> scrComun;
  engine::Ref<engine::Slider> enerjiaEnemigo;
  engine::Template enemigoNivel;
  engine::Ref<engine::Sky> matCielo;
  std::vector<engine::MaterialRef> cielos;
  engine::Ref<engine::SceneObject> textPractica;
  // The audio source on this object (bullets passing, the end sound).
  engine::Ref<engine::AudioSource> audioSource;

  // The turret and its cannon, which the controller pauses, arms and stops.
  void takeTurret(torretaN& torre);

  // Engine hooks.
  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  // Levels and waves.
  void Niveles() override;
  void NumeroEnemigos() override;
  void ReiniciarJuego() override;
  engine::Sequence Practicas();
  // Score and name entry. A shell that scores calls SumaPuntos; points that come without a hit
  // (the boss's bonus) come through addPoints.
  void SumaPuntos() override;
  void addPoints() override;
  engine::Sequence Teclado(std::string caracter, engine::Ref<engine::SceneObject> otro,
                           engine::Vec3 posicion) override;
  void TecladoOn() override;
  // Lives, glass and supplies.
  engine::Sequence RestaVidas() override;
  void Sumavida();
  void SumaBalas();
  void Cristal();

  // Read by tests and the headless dump.
  int nivel() const { return nivel_; }
  int nivelJefe() const { return nivelJefe_; }
  int cantiEnemi() const { return cantiEnemi_; }
  int vidaResta() const { return vidaResta_; }
  int cristal() const { return cristal_; }
  int nuDispaInstan() const { return nuDispaInstan_; }
  int nuDispaRefere() const { return nuDispaRefere_; }
  int tiempoOnOff() const { return tiempoOnOff_; }
  int retardoNombre() const { return retardoNombre_; }
  int numeroNombre() const { return numeroNombre_; }
  int puntosSumaVida() const { return puntosSumaVida_; }
  const std::string& lenguaje() const { return lenguaje_; }
  engine::Ref<engine::SceneObject> elAvion() const { return elAvion_; }

 private:
  // The repeating call that sends one more plane while a level is on.
  static constexpr const char* kRetardoInstancia = "RetardoInstancia";

  // What start-up and a restart both reset for a new run (ComunJuego.cpp).
  void resetRun();
  int draw(rules::Range range);
  // Levels and waves (ComunJuego.cpp).
  engine::Sequence CojeDatos();
  void SalenAviones();
  void InstanciaAviones();
  void RetardoInstancia();
  // Copies one plane of the wave; `anySideBomber` lets the side bomber be the left-hand one.
  void spawnPlane(bool anySideBomber);
  const engine::Template& choosePlane(bool anySideBomber);
  void showBanner();
  bool esNivelJefe() const;
  void showEnemigos(int count);
  void newSky();
  void setBannerSpeed(float speed);
  void supplyDropCounter();
  // Lives and glass (ComunJuegoVidas.cpp).
  // One life back, while fewer than a run's lives are left: on the count and the bar.
  void GanaVida();
  void TorretaDisparos();
  void AgujerosCristal();
  void PosicionCristales();
  void TorretaLimpiarCristal();
  void InstanciaParacaidas();
  engine::Sequence TerminaJuego();
  // Name entry (ComunJuegoPuntos.cpp).
  void QuitarCaracter();
  void typeLetter(const std::string& caracter, const engine::Ref<engine::SceneObject>& otro,
                  engine::Vec3 posicion);
  engine::Sequence Empezar();
  void loadScoreAndRecord();
  void showScore();
  void showRecord();
  void showStoredName();

  int vidaResta_ = 0;
  int puntosSumaVida_ = 0;
  int cantiEnemi_ = 0;
  int nivel_ = 0;
  int nivelJefe_ = rules::kPrimerNivelJefe;
  int arranquesNivel_ = 0;  // level starts so far; tells a superseded banner from the current one
  int nuDispaInstan_ = 10;
  int nuDispaRefere_ = 0;
  float tiempoEspera_ = 0;  // written, never read
  int tiempoOnOff_ = 0;
  std::string nombreSave_;
  int retardoNombre_ = 0;
  int numeroNombre_ = 0;
  int distanciaOn_ = 0;
  engine::Ref<engine::SceneObject> disparoDis_;
  int cristal_ = 0;
  std::vector<engine::Vec2> cristalPosiIni_;
  int randonVida_ = 0;  // written, never read
  std::string lenguaje_;
  engine::Ref<engine::SceneObject> elAvion_;
  const engine::Template* aviInstancia_ = nullptr;

  // Lives, glass and end of game (ComunJuegoVidas.cpp): members of that part go below.
};

}  // namespace torreta
