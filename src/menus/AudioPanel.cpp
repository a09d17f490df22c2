/*
 * Builds the audio options panel from a table with one row per slider. Each row makes a caption
 * and a slider, stores them in the AudioOpciones fields named by its member pointers, and binds
 * the slider's press, movement and release to the panel. The samples and the scene's sound sources
 * come in as two structs, which audioPanelClips and turretSounds can fill. Everything is wired
 * while the panel is being built, and it is left hidden until something shows it.
 */
#include "menus/AudioPanel.h"

#include <functional>
#include <string>

#include "base/SceneContract.h"
#include "content/UiParts.h"
#include "content/sounds/Sounds.h"
#include "menus/AudioOpciones.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "turret/Disparo.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::Ref;

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Vec2 kPanelSize{1040, 640};
constexpr Vec2 kSliderSize{380, 36};
// Columns are centred at -250 and 250. A slider 380 wide in the right column spans 60 to 440,
// inside the panel's half width of 520.
constexpr float kColumnX = 250;
// Five rows a column sit at 150, 55, -40, -135 and -230. The last slider is centred at -240,
// inside the panel's half height of 320, so a sixth row would not fit at this step.
constexpr float kFirstRowY = 150;
constexpr float kRowStep = 95;
constexpr Color kPanelDark{0.05f, 0.07f, 0.1f, 1.0f};  // opaque: the options page lies beneath
constexpr Color kBackdrop{0, 0, 0, 0.55f};
constexpr Color kCaption{0.92f, 0.94f, 1.0f, 1};
// The sliders' tracks and the master bar's back: light enough to stand out from the panel.
constexpr Color kTrack{0.4f, 0.44f, 0.52f, 1};

engine::Text& caption(engine::Scene& scene, SceneObject& parent, const char* name, Vec2 at,
                      const char* text) {
  engine::Text& label = ui::addText(ui::place(scene, parent, name, at), {kSliderSize.x, 36}, 26, text);
  label.color = kCaption;
  return label;
}

// One row of the panel: a caption over a slider.
struct Row {
  const char* slider;
  const char* caption;
  const char* spanish;
  // Pointers to members let the constant table name the fields of a panel that does not exist yet;
  // buildRow applies them to the real one.
  Ref<engine::Slider> AudioOpciones::*sliderField;
  Ref<engine::Text> AudioOpciones::*captionField;
  // One of the names CargarClip recognises; with any other name nothing new would play.
  const char* preview;
  void (AudioOpciones::*save)();
};

// Left column first, top to bottom; the master slider is last, bottom right.
constexpr Row kRows[] = {
    {audioPanelNames::kSliTorreta, "TexAudTorreta", "GIRO TORRETA", &AudioOpciones::torreta,
     &AudioOpciones::texSpeTorreta, AudioOpciones::kClTorreta, &AudioOpciones::AudTorretaGiro},
    {audioPanelNames::kSliCanon, "TexAudCanon", "GIRO CAÑÓN", &AudioOpciones::canon,
     &AudioOpciones::texSpeCanon, AudioOpciones::kClCanon, &AudioOpciones::AudCanonGiro},
    {audioPanelNames::kSliBalaCanon, "TexAudBalaCanon", "DISPARO CAÑÓN", &AudioOpciones::canonBalas,
     &AudioOpciones::texDisparoCanon, AudioOpciones::kClTuboDer, &AudioOpciones::AudCanonBalas},
    {audioPanelNames::kSliBalaEnemigo, "TexAudBalaEnemigo", "DISPARO ENEMIGO", &AudioOpciones::enemigoBalas,
     &AudioOpciones::texDisparoEnemigo, AudioOpciones::kClEnemigoBalas, &AudioOpciones::AudBalasEnemigo},
    {audioPanelNames::kSliTorreImpacto, "TexAudTorreImpacto", "IMPACTO TORRE",
     &AudioOpciones::torreImpactoBalas, &AudioOpciones::texOmpactoTorreta, AudioOpciones::kClImpacto,
     &AudioOpciones::AudBaTorretaImpacto},
    {audioPanelNames::kSliTorreExplota, "TexAudTorreExplota", "EXPLOSIONES",
     &AudioOpciones::torreImpactoExplota, &AudioOpciones::texExplosiones, AudioOpciones::kClTorreExplota,
     &AudioOpciones::AudTorretaExplota},
    {audioPanelNames::kSliBombaCae, "TexAudBombaCae", "BOMBA CAE", &AudioOpciones::bombaCae,
     &AudioOpciones::texBombaCae, AudioOpciones::kClBombaCae, &AudioOpciones::AudBombaCae},
    {audioPanelNames::kSliAvionMotor, "TexAudAvionMotor", "MOTOR AVIÓN", &AudioOpciones::avionMotor,
     &AudioOpciones::texAvionMotor, AudioOpciones::kClAvionMotor, &AudioOpciones::AudAvionMotor},
    {audioPanelNames::kSliRadar, "TexAudRadar", "AUDIO RADAR", &AudioOpciones::audRadar,
     &AudioOpciones::texRadar, AudioOpciones::kClRadar, &AudioOpciones::AudRadar},
    {audioPanelNames::kSliTotal, "TexAudTotal", "AUDIO TOTAL", &AudioOpciones::audTotal,
     &AudioOpciones::texTotal, AudioOpciones::kClTotal, &AudioOpciones::AudTotalGuardar},
};

// A handler that calls the panel while it is shown: a finger lifted from a slider after the
// panel was closed stores nothing.
std::function<void()> onPanel(AudioOpciones& panel, std::function<void(AudioOpciones&)> action) {
  // The handler is kept by a control and called later, so it holds a Ref that can be checked, not
  // the plain reference passed in.
  const Ref<AudioOpciones> target = &panel;
  return [target, action] {
    target.ifPresent(names::kFondoAudOpciones.name, [&action](AudioOpciones& p) {
      if (p.object().activeInHierarchy()) action(p);
    });
  };
}

// The master slider drives the preview through AudioTotal; the others through VolumenTest.
void bind(engine::Slider& slider, AudioOpciones& panel, const Row& row) {
  // Recognised by its field and not by its place in the table, so moving the row does not change
  // how it is bound.
  const bool master = row.sliderField == &AudioOpciones::audTotal;
  const Ref<engine::Slider> self = &slider;
  // Used for both press and movement, so the preview starts at the slider's current volume and
  // then follows it.
  const auto follow = [self, master](AudioOpciones& p) {
    if (master)
      p.AudioTotal();
    else if (self)
      p.VolumenTest(*self);
  };
  const char* preview = row.preview;
  // The clip is loaded before the volume is set. VolumenTest ignores the slider while the master
  // sample is on the source, so in the opposite order the first press after a master preview would
  // keep the old volume.
  slider.onPressed = onPanel(panel, [preview, follow](AudioOpciones& p) {
    p.CargarClip(preview);
    follow(p);
  });
  const std::function<void()> moved = onPanel(panel, follow);
  // The value passed in is dropped, because the follow handler reads the slider itself.
  slider.onValueChanged = [moved](float) { moved(); };
  // Saving waits for the release, so a drag writes to the store once and not at each movement.
  slider.onReleased = onPanel(panel, [save = row.save](AudioOpciones& p) { (p.*save)(); });
}

void buildRow(engine::Scene& scene, SceneObject& fondo, AudioOpciones& panel, const Row& row, int index) {
  // Indices 0 to 4 go left and 5 to 9 right, each column starting again from the top. Index 7, the
  // plane engine, gets x 250 and y 150 - 95 * 2 = -40, with its caption at -10 and its slider at
  // -50.
  const float x = index < 5 ? -kColumnX : kColumnX;
  const float y = kFirstRowY - kRowStep * static_cast<float>(index % 5);
  panel.*row.captionField = &caption(scene, fondo, row.caption, {x, y + 30}, row.spanish);
  SceneObject& object = ui::place(scene, fondo, row.slider, {x, y - 10});
  auto& slider = object.add<engine::Slider>();
  slider.size = kSliderSize;
  slider.trackColor = kTrack;
  // loadSliders and the save handlers reach the slider through this field.
  panel.*row.sliderField = &slider;
  bind(slider, panel, row);
}

// The samples are matched field by field; CargarClip later picks one of them by the row's preview
// name.
void giveClips(AudioOpciones& panel, const AudioPanelClips& clips) {
  panel.cliTorreta = clips.torreta;
  panel.cliCanon = clips.canon;
  panel.cliTuboIzq = clips.tuboIzq;
  panel.cliTuboDer = clips.tuboDer;
  panel.cliEnemigoBalas = clips.enemigoBalas;
  panel.cliImpactoBalas = clips.impactoBalas;
  panel.cliImpactoBalas1 = clips.impactoBalas1;
  panel.cliImpactoExplota = clips.impactoExplota;
  panel.clibombaCae = clips.bombaCae;
  panel.cliAvionMotor = clips.avionMotor;
  panel.cliAudTotal = clips.total;
  panel.cliRadar = clips.radar;
}

// A source may be empty here: CargarValores passes over those that are not set.
void giveSources(AudioOpciones& panel, const AudioPanelSources& sources) {
  panel.torretaMueveVolumen = sources.torretaMueve;
  panel.canonMueveVolumen = sources.canonMueve;
  panel.canonDisparaVolumen1 = sources.canonDispara1;
  panel.canonDisparaVolumen2 = sources.canonDispara2;
  panel.torreImpactoVolumen = sources.torreImpacto;
  panel.torreExpoltaVolumen = sources.torreExplota;
}

void buildHeader(engine::Scene& scene, SceneObject& fondo, AudioOpciones& panel) {
  ui::addText(ui::place(scene, fondo, "TituloAudio", {0, 280}), {600, 56}, 40, "AUDIO");
  // The back is 406 by 22 and the bar on it 400 by 16, which leaves a border of 3 units all round.
  SceneObject& back = ui::place(scene, fondo, "BarraVolumenFondo", {0, 232});
  ui::addImage(back, {406, 22}, kTrack);
  auto& bar = ui::addImage(ui::place(scene, back, audioPanelNames::kBarraVolumen, {0, 0}), {400, 16},
                           {1.0f, 0.62f, 0.12f, 1}, "bar");
  // The fill amount is the master volume, so at 0.25 the bar shows 100 of its 400 units.
  bar.fillMethod = engine::FillMethod::Horizontal;
  panel.barraVolumen = &bar;
  // Gives {480, 280}. The 56-unit button then reaches 508 and 308, which is 12 units inside the
  // panel's top and right edges.
  const Vec2 corner{kPanelSize.x / 2 - 40, kPanelSize.y / 2 - 40};
  ui::addButton(scene, fondo, audioPanelNames::kBtnAtras, corner, {56, 56}, "X").onClick =
      onPanel(panel, [](AudioOpciones& p) { p.AtrasMenu(); });
}

}  // namespace

AudioOpciones& buildAudioPanel(engine::Scene& scene, const AudioPanelClips& clips,
                               const AudioPanelSources& sources) {
  SceneObject& canvas = scene.create(audioPanelNames::kCanvas);
  auto& layer = canvas.add<engine::Canvas>();
  layer.referenceResolution = ui::kReferenceCanvas;
  layer.sortOrder = ui::kOverBannerOrder;  // over the HUD, its option panels and the banner
  // Beneath the panel, over the game: far larger than any window, it takes every press around
  // the panel (the pause and fire buttons stick out of it), and keys and pads find their
  // controls covered.
  SceneObject& velo = ui::place(scene, canvas, "VeloAudOpciones", {0, 0});
  ui::addImage(velo, {8000, 8000}, kBackdrop).raycastTarget = true;
  // Starts hidden like the panel; from then on the panel's onEnable and onDisable switch it.
  velo.setActive(false);
  SceneObject& fondo = scene.create(names::kFondoAudOpciones.name, &canvas);
  ui::addImage(fondo, kPanelSize, kPanelDark, "panel").raycastTarget = true;
  // The preview source has to be on this same object, because onStart looks for it there.
  fondo.add<engine::AudioSource>();
  auto& panel = fondo.add<AudioOpciones>();
  panel.velo = &velo;
  giveClips(panel, clips);
  giveSources(panel, sources);
  buildHeader(scene, fondo, panel);
  // The index sets only the row's place on the panel, so the order of the table is the layout.
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) buildRow(scene, fondo, panel, kRows[i], i);
  // Hidden last, when the clips, sources, captions and sliders are all in place for onStart to
  // use.
  fondo.setActive(false);
  return panel;
}

}  // namespace torreta

namespace torreta {

// The samples for buildAudioPanel. Both cannon tubes share one shot sound, while the glass impact
// has two samples that the preview alternates.
AudioPanelClips audioPanelClips() {
  return {.torreta = sounds::turretMotor(),
          .canon = sounds::cannonMotor(),
          .tuboIzq = sounds::cannonShot(),
          .tuboDer = sounds::cannonShot(),
          .enemigoBalas = sounds::enemyGunShot(),
          .impactoBalas = sounds::glassHit(),
          .impactoBalas1 = sounds::glassCrack(),
          .impactoExplota = sounds::explosion(),
          .bombaCae = sounds::bombWhistle(),
          .avionMotor = sounds::planeEngine(),
          .total = sounds::menuClick(),
          .radar = sounds::radarBlip()};
}

// Collects the sounds of a turret whose parts are already linked. A part that is not set leaves
// its field empty, and the panel then skips that volume.
AudioPanelSources turretSounds(const torretaN& torre) {
  AudioPanelSources found;
  found.torretaMueve = torre.audioSource;
  found.canonMueve = torre.canonAudio;
  // The shot sounds sit on the two objects the firing script refers to, so the script is checked
  // first and then each object separately.
  if (torre.scrDisparo) {
    if (torre.scrDisparo->direBala)
      found.canonDispara1 = torre.scrDisparo->direBala->get<engine::AudioSource>();
    if (torre.scrDisparo->direBala1)
      found.canonDispara2 = torre.scrDisparo->direBala1->get<engine::AudioSource>();
  }
  if (torre.explosion) found.torreExplota = torre.explosion->get<engine::AudioSource>();
  return found;
}

}  // namespace torreta
