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

  engine::Ref<engine::AudioSource> audMi;  // the preview source on the panel's object, taken at start
  engine::Ref<engine::SceneObject> velo;   // the backdrop over the screen, shown while the panel is
  engine::Ref<engine::Slider> torreta;
  engine::Ref<engine::AudioSource> audTorreta;  // not used
  engine::AudioClipRef cliTorreta;
  engine::Ref<engine::Slider> canon;
  engine::Ref<engine::AudioSource> audCanon;  // not used
  engine::AudioClipRef cliCanon;
  engine::Ref<engine::Slider> canonBalas;
  engine::Ref<engine::AudioSource> audTuboIzq;  // not used
  engine::AudioClipRef cliTuboIzq;
  engine::Ref<engine::AudioSource> audTuboDer;  // not used
  engine::AudioClipRef cliTuboDer;
  engine::Ref<engine::Slider> enemigoBalas;
  engine::AudioClipRef cliEnemigoBalas;
  engine::Ref<engine::Slider> torreImpactoBalas;
  engine::Ref<engine::AudioSource> audImpactoBalas;  // not used
  engine::AudioClipRef cliImpactoBalas;
  engine::AudioClipRef cliImpactoBalas1;
  engine::Ref<engine::Slider> torreImpactoExplota;
  engine::Ref<engine::AudioSource> audImpactoExplota;  // not used
  engine::AudioClipRef cliImpactoExplota;
  engine::Ref<engine::Slider> bombaCae;
  engine::AudioClipRef clibombaCae;
  engine::Ref<engine::Slider> avionMotor;
  engine::AudioClipRef cliAvionMotor;
  engine::Ref<engine::Slider> audTotal;
  engine::AudioClipRef cliAudTotal;
  engine::Ref<engine::Image> barraVolumen;  // the master volume as its fill amount
  engine::Ref<engine::Slider> audRadar;
  engine::AudioClipRef cliRadar;
  // The ten captions.
  engine::Ref<engine::Text> texSpeCanon;
  engine::Ref<engine::Text> texSpeTorreta;
  engine::Ref<engine::Text> texDisparoCanon;
  engine::Ref<engine::Text> texDisparoEnemigo;
  engine::Ref<engine::Text> texExplosiones;
  engine::Ref<engine::Text> texOmpactoTorreta;
  engine::Ref<engine::Text> texBombaCae;
  engine::Ref<engine::Text> texAvionMotor;
  engine::Ref<engine::Text> texRadar;
  engine::Ref<engine::Text> texTotal;
  // The running scene's sounds the save handlers retune; any of them may be absent.
  engine::Ref<engine::AudioSource> torretaMueveVolumen;
  engine::Ref<engine::AudioSource> canonMueveVolumen;
  engine::Ref<engine::AudioSource> canonDisparaVolumen1;
  engine::Ref<engine::AudioSource> canonDisparaVolumen2;
  engine::Ref<engine::AudioSource> torreImpactoVolumen;
  engine::Ref<engine::AudioSource> torreExpoltaVolumen;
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
  void guardar(const engine::Ref<engine::Slider>& slider, const char* key);
  void loadSliders();
};

}  // namespace torreta
