#pragma once
// The audio options panel "FondoAudOpciones": ten sliders, one per kind of sound and one for the
// master volume, each kept as a float key of the settings store. While a slider is held the
// panel plays a sample of its sound through its own preview source at the slider's volume; the
// slider's save handler stores the value and applies the stored volumes to the running scene.
// Captions are Spanish as the scene builds them and English on any other system language.
// The panel starts the first time it is shown (from the controls options) and hides itself;
// while it is shown, a backdrop over the whole screen beneath it keeps every control of the game
// from a press or a key.

#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

namespace torreta {

using engine::Ref;

class AudioOpciones : public engine::Component {
 public:
  // The preview names the scene binds to the sliders' press.
  static constexpr const char* kClTorreta = "clTorreta";
  static constexpr const char* kClCanon = "clCanon";
  static constexpr const char* kClTuboIzq = "clTuboIzq";
  static constexpr const char* kClTuboDer = "clTuboDer";
  static constexpr const char* kClEnemigoBalas = "clEnemigoBalas";
  static constexpr const char* kClImpacto = "clImpacto";
  static constexpr const char* kClTorreExplota = "clTorreExplota";
  static constexpr const char* kClBombaCae = "clBombaCae";
  static constexpr const char* kClAvionMotor = "clAvionMotor";
  static constexpr const char* kClTotal = "clTotal";
  static constexpr const char* kClRadar = "clRadar";
  static constexpr float kCannonPreviewPitch = 1.5f;

  Ref<engine::AudioSource> audMi;  // the preview source on the panel's object, taken at start
  Ref<engine::SceneObject> velo;   // the backdrop over the screen, shown while the panel is
  Ref<engine::Slider> torreta;
  Ref<engine::AudioSource> audTorreta;  // not used
  engine::AudioClipRef cliTorreta;
  Ref<engine::Slider> canon;
  Ref<engine::AudioSource> audCanon;  // not used
  engine::AudioClipRef cliCanon;
  Ref<engine::Slider> canonBalas;
  Ref<engine::AudioSource> audTuboIzq;  // not used
  engine::AudioClipRef cliTuboIzq;
  Ref<engine::AudioSource> audTuboDer;  // not used
  engine::AudioClipRef cliTuboDer;
  Ref<engine::Slider> enemigoBalas;
  engine::AudioClipRef cliEnemigoBalas;
  Ref<engine::Slider> torreImpactoBalas;
  Ref<engine::AudioSource> audImpactoBalas;  // not used
  engine::AudioClipRef cliImpactoBalas;
  engine::AudioClipRef cliImpactoBalas1;
  Ref<engine::Slider> torreImpactoExplota;
  Ref<engine::AudioSource> audImpactoExplota;  // not used
  engine::AudioClipRef cliImpactoExplota;
  Ref<engine::Slider> bombaCae;
  engine::AudioClipRef clibombaCae;
  Ref<engine::Slider> avionMotor;
  engine::AudioClipRef cliAvionMotor;
  Ref<engine::Slider> audTotal;
  engine::AudioClipRef cliAudTotal;
  Ref<engine::Image> barraVolumen;  // the master volume as its fill amount
  Ref<engine::Slider> audRadar;
  engine::AudioClipRef cliRadar;
  // The ten captions.
  Ref<engine::Text> texSpeCanon;
  Ref<engine::Text> texSpeTorreta;
  Ref<engine::Text> texDisparoCanon;
  Ref<engine::Text> texDisparoEnemigo;
  Ref<engine::Text> texExplosiones;
  Ref<engine::Text> texOmpactoTorreta;
  Ref<engine::Text> texBombaCae;
  Ref<engine::Text> texAvionMotor;
  Ref<engine::Text> texRadar;
  Ref<engine::Text> texTotal;
  // The running scene's sounds the save handlers retune; any of them may be absent.
  Ref<engine::AudioSource> torretaMueveVolumen;
  Ref<engine::AudioSource> canonMueveVolumen;
  Ref<engine::AudioSource> canonDisparaVolumen1;
  Ref<engine::AudioSource> canonDisparaVolumen2;
  Ref<engine::AudioSource> torreImpactoVolumen;
  Ref<engine::AudioSource> torreExpoltaVolumen;
  int cambioClip = 0;  // the glass-impact preview next: 0 the first sample, 1 the second

  void onStart() override;
  void onEnable() override;
  void onDisable() override;

  // Previews.
  void CargarClip(std::string_view cl);
  void CargarAudio(const engine::AudioClipRef& clip);
  void VolumenTest(const engine::Slider& valor);
  void AudioTotal();
  // Save handlers: store the slider under its key, then CargarValores.
  void AudTorretaGiro();
  void AudCanonGiro();
  void AudCanonBalas();
  void AudBalasEnemigo();
  void AudBaTorretaImpacto();
  void AudTorretaExplota();
  void AudBombaCae();
  void AudAvionMotor();
  void AudRadar();
  void AudTotalGuardar();
  // Applies the stored volumes to the running scene.
  void CargarValores();
  void AtrasMenu();
  void Idioma();

 private:
  void guardar(const Ref<engine::Slider>& slider, const char* key);
  void loadSliders();
};

}  // namespace torreta
