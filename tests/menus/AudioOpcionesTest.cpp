// The audio options panel built as the scenes build it: the first-run volumes, the sliders
// loaded from the store, the captions by language, the previews with their pitch, alternation
// and volume, the master slider, the save handlers retuning the running scene, and closing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "menus/AudioOpciones.h"
#include "menus/AudioPanel.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "support/SceneFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using torreta::AudioOpciones;
namespace keys = torreta::keys;

engine::AudioClipRef clip(const std::string& name) {
  auto c = std::make_shared<engine::AudioClip>();
  c->name = name;
  c->samples.assign(22050, 0.0f);  // 1 s
  return c;
}

// Filled by position, so the order must follow the fields of AudioPanelClips; a swap would still
// compile and send a wrong sample to a preview.
torreta::AudioPanelClips clips() {
  return {clip("torreta"), clip("canon"),   clip("tuboIzq"),  clip("tuboDer"),
          clip("enemigo"), clip("impacto"), clip("impacto1"), clip("explota"),
          clip("bomba"),   clip("motor"),   clip("total"),    clip("radar")};
}

// Builds the panel hidden and keeps handles to the sounds it is expected to retune. Tests that
// need certain volumes put them in the store before open(): the panel loads its sliders when it is
// first shown, so values stored later would not reach them.
class Panel : public testing_support::SceneFixture {
 public:
  explicit Panel(const std::string& language = "Spanish") : SceneFixture(config(language)) {}

  // Static because it runs in the constructor's call to the base, before Panel's own members
  // exist.
  static engine::EngineConfig config(const std::string& language) {
    engine::EngineConfig c;
    c.language = language;
    return c;
  }
  // Builds a scene with the turret's six sounds, two planes' engines and the hidden panel.
  void build(const std::string& sceneName = "juego") {
    SceneFixture::build(
        [this](engine::Scene& scene) {
          torreta::AudioPanelSources sources;
          // This order gives the indexes used by SaveCase: 0 turret turn, 1 cannon turn, 2 and 3
          // the cannon shots, 4 the impact.
          for (const char* name : {"torretaMueve", "canonMueve", "dispara1", "dispara2", "impacto"})
            sounds.push_back(&scene.create(name).add<engine::AudioSource>());
          sources = {sounds[0], sounds[1], sounds[2], sounds[3], sounds[4], {}};  // no explosion source
          // engines ends up with three sources, these two planes and the practice target; the
          // parked plane's is kept apart because its volume must not change.
          for (int i = 0; i < 2; ++i) {
            SceneObject& plane = scene.create("avion" + std::to_string(i));
            plane.setTag("enemigo");
            engines.push_back(&plane.add<engine::AudioSource>());
          }
          SceneObject& target = scene.create("AvionPruebaDer(Clone)");
          target.setTag("avionPrueba");  // a practice target's engine sounds like a plane's
          engines.push_back(&target.add<engine::AudioSource>());
          SceneObject& parked = scene.create("avionAparcado");
          parked.setTag("enemigo");
          parked.setActive(false);
          parkedEngine = &parked.add<engine::AudioSource>();
          panel = &torreta::buildAudioPanel(scene, clips(), sources);
        },
        sceneName);
  }
  // Shows the panel, as the controls options do, and lets it start.
  void open() {
    scene().find(torreta::names::kFondoAudOpciones.name)->setActive(true);
    frames(1);
  }
  engine::Slider& slider(const char* name) { return *scene().find(name)->get<engine::Slider>(); }
  std::string caption(const char* name) { return scene().find(name)->get<engine::Text>()->text; }
  engine::AudioSource& preview() { return *panel->audMi; }
  float stored(const char* key) { return engine().settings().getFloat(key); }

  Ref<AudioOpciones> panel;
  std::vector<Ref<engine::AudioSource>> sounds;
  std::vector<Ref<engine::AudioSource>> engines;
  Ref<engine::AudioSource> parkedEngine;
};

TEST(AudioOpciones, FirstOpeningWritesTheMarkerAndTheTenVolumesAndShowsThem) {
  Panel p;
  p.build();
  // A frame passes with the panel hidden to show that its start waits for the first opening and
  // not for the scene.
  p.frames(1);
  EXPECT_EQ(p.engine().settings().getInt(keys::kAudOptionInicio), 0) << "nothing happens while hidden";
  p.open();
  EXPECT_EQ(p.engine().settings().getInt(keys::kAudOptionInicio), 1);
  for (const auto& [key, value] : keys::kFirstRunVolumes) EXPECT_FLOAT_EQ(p.stored(key), value) << key;
  EXPECT_FLOAT_EQ(p.slider(torreta::audioPanelNames::kSliTorreta).value(), 0.1f);
  EXPECT_FLOAT_EQ(p.slider(torreta::audioPanelNames::kSliTotal).value(), 0.5f);
  EXPECT_FLOAT_EQ(p.slider(torreta::audioPanelNames::kSliRadar).value(), 0.05f);
  EXPECT_FLOAT_EQ(p.panel->barraVolumen->fillAmount, 0.5f);
  // In the game scene the opening brings the running sounds in line with the store.
  EXPECT_FLOAT_EQ(p.sounds[0]->volume(), 0.1f);
  // engines[1] is the second plane, so the retuning reaches beyond the first object with the tag.
  EXPECT_FLOAT_EQ(p.engines[1]->volume(), 0.05f);
  EXPECT_FLOAT_EQ(p.engine().audio().masterVolume(), 0.5f);
}

TEST(AudioOpciones, LaterOpeningsShowTheStoredVolumesAndWriteNoDefaults) {
  Panel p;
  auto& store = p.engine().settings();
  // A whole group, as the first opening writes it (a marker over part of it is repaired).
  store.setInt(keys::kAudOptionInicio, 1);
  for (const auto& [key, value] : keys::kFirstRunVolumes) store.setFloat(key, value);
  store.setFloat(keys::kAudioCanon, 0.7f);
  store.setFloat(keys::kAudioTotal, 0.9f);
  // A stored 0 is a real choice: it must come back as 0 and not be taken for a missing value and
  // replaced by the default 0.1.
  store.setFloat(keys::kAudioTorreta, 0.0f);
  p.build("inicio");
  p.open();
  EXPECT_FLOAT_EQ(p.slider(torreta::audioPanelNames::kSliCanon).value(), 0.7f);
  EXPECT_FLOAT_EQ(p.slider(torreta::audioPanelNames::kSliTotal).value(), 0.9f);
  EXPECT_FLOAT_EQ(p.slider(torreta::audioPanelNames::kSliTorreta).value(), 0.0f);
  EXPECT_FLOAT_EQ(p.stored(keys::kAudioTorreta), 0.0f);
  // sounds[1] keeps its 1.0 although the cannon's stored volume is 0.7, because this scene was
  // built as "inicio".
  EXPECT_FLOAT_EQ(p.sounds[1]->volume(), 1.0f) << "outside the turret's scenes nothing is retuned on opening";
}

TEST(AudioOpciones, CaptionsAreSpanishOnASpanishSystemAndEnglishOnAnyOther) {
  for (const char* language : {"Spanish", "English", "French", "Portuguese"}) {
    // The language goes in with the engine's configuration, so each one needs its own panel.
    Panel p(language);
    p.build();
    p.open();
    const bool es = std::string(language) == "Spanish";
    EXPECT_EQ(p.caption("TexAudTorreta"), es ? "GIRO TORRETA" : "TURRET TURN") << language;
    EXPECT_EQ(p.caption("TexAudCanon"), es ? "GIRO CAÑÓN" : "GIRO CAÑON") << language;
    EXPECT_EQ(p.caption("TexAudBalaCanon"), es ? "DISPARO CAÑÓN" : "CANNON SHOT") << language;
    EXPECT_EQ(p.caption("TexAudBalaEnemigo"), es ? "DISPARO ENEMIGO" : "ENEMY SHOT") << language;
    EXPECT_EQ(p.caption("TexAudTorreExplota"), es ? "EXPLOSIONES" : "EXPLOSIONS") << language;
    EXPECT_EQ(p.caption("TexAudTorreImpacto"), es ? "IMPACTO TORRE" : "TOWER IMPACT") << language;
    EXPECT_EQ(p.caption("TexAudBombaCae"), es ? "BOMBA CAE" : "LAUNCH PUMP") << language;
    EXPECT_EQ(p.caption("TexAudAvionMotor"), es ? "MOTOR AVIÓN" : "PLANE ENGINE") << language;
    EXPECT_EQ(p.caption("TexAudRadar"), es ? "AUDIO RADAR" : "RADAR AUDIO") << language;
    EXPECT_EQ(p.caption("TexAudTotal"), es ? "AUDIO TOTAL" : "TOTAL AUDIO") << language;
  }
}

TEST(AudioOpciones, PreviewsPlayTheirSampleTheCannonAtPitchOneAndAHalf) {
  Panel p;
  p.build();
  p.open();
  p.panel->CargarClip("clCanon");
  EXPECT_EQ(p.preview().clip->name, "canon");
  EXPECT_TRUE(p.preview().isPlaying());
  EXPECT_FLOAT_EQ(p.preview().pitch(), 1.5f);
  // Played right after the cannon, the radar shows that the pitch goes back to 1.0 and that 1.5
  // does not stick to later previews.
  p.panel->CargarClip("clRadar");
  EXPECT_EQ(p.preview().clip->name, "radar");
  EXPECT_FLOAT_EQ(p.preview().pitch(), 1.0f);
  // Glass impacts alternate between the two samples, the first one first.
  std::vector<std::string> impacts;
  for (int i = 0; i < 4; ++i) {
    p.panel->CargarClip("clImpacto");
    impacts.push_back(p.preview().clip->name);
  }
  EXPECT_EQ(impacts, (std::vector<std::string>{"impacto", "impacto1", "impacto", "impacto1"}));
  // A name outside the panel's previews plays nothing.
  p.preview().stop();
  p.panel->CargarClip("clCanon ");
  EXPECT_FALSE(p.preview().isPlaying());
  EXPECT_EQ(p.preview().clip->name, "impacto1");
}

TEST(AudioOpciones, HoldingASliderPreviewsItsSoundAtItsVolumeAndLiftingSavesAndRetunes) {
  Panel p;
  p.build();
  p.open();
  // dragTo() moves the slider as a held finger does, without lifting: the preview follows from 0.6
  // to 0.4 while the store keeps 0.1. letGo() then saves the last value, 0.4, and the turret's
  // running sound takes it.
  p.slider(torreta::audioPanelNames::kSliTorreta).dragTo(0.6f);
  EXPECT_EQ(p.preview().clip->name, "torreta");
  EXPECT_TRUE(p.preview().isPlaying());
  EXPECT_FLOAT_EQ(p.preview().volume(), 0.6f);
  EXPECT_FLOAT_EQ(p.stored(keys::kAudioTorreta), 0.1f) << "stored only when the finger lifts";
  p.slider(torreta::audioPanelNames::kSliTorreta).dragTo(0.4f);
  EXPECT_FLOAT_EQ(p.preview().volume(), 0.4f);
  p.slider(torreta::audioPanelNames::kSliTorreta).letGo();
  EXPECT_FLOAT_EQ(p.stored(keys::kAudioTorreta), 0.4f);
  EXPECT_FLOAT_EQ(p.sounds[0]->volume(), 0.4f);
  EXPECT_FALSE(p.preview().isPlaying()) << "the save stops the preview";
}

// One slider's expected effect. An empty retuned list with engines false means that the value is
// stored and no sound in the scene changes to it.
struct SaveCase {
  const char* slider;
  const char* key;
  std::vector<int> retuned;  // indexes of the scene sounds that take the value
  bool engines;
};

TEST(AudioOpciones, EachSaveStoresItsKeyAndRetunesItsRunningSounds) {
  const SaveCase cases[] = {
      {torreta::audioPanelNames::kSliTorreta, keys::kAudioTorreta, {0}, false},
      {torreta::audioPanelNames::kSliCanon, keys::kAudioCanon, {1}, false},
      {torreta::audioPanelNames::kSliBalaCanon, keys::kAudioBalaCanon, {2, 3}, false},
      {torreta::audioPanelNames::kSliTorreImpacto, keys::kAudioTorreImpacto, {4}, false},
      {torreta::audioPanelNames::kSliTorreExplota,
       keys::kAudioTorreExplota,
       {},
       false},  // the scene gave no source: skipped
      {torreta::audioPanelNames::kSliAvionMotor, keys::kAudioAvionMotor, {}, true},
      {torreta::audioPanelNames::kSliBalaEnemigo,
       keys::kAudioBalaEnemigo,
       {},
       false},  // read by its players as they sound
      {torreta::audioPanelNames::kSliBombaCae, keys::kAudioBombaCae, {}, false},
      {torreta::audioPanelNames::kSliRadar, keys::kAudioRadar, {}, false},
  };
  for (const SaveCase& c : cases) {
    // A new panel for each case, so that one saved 0.8 cannot show up in the next.
    Panel p;
    p.build();
    p.open();
    // Opening has already retuned these sounds. Setting them to 1 first means that the volumes
    // read below can only come from the save.
    for (auto& s : p.sounds) s->setVolume(1);
    for (auto& e : p.engines) e->setVolume(1);
    p.slider(c.slider).dragTo(0.8f);
    p.slider(c.slider).letGo();
    EXPECT_FLOAT_EQ(p.stored(c.key), 0.8f) << c.slider;
    for (int i = 0; i < static_cast<int>(p.sounds.size()); ++i) {
      const bool retuned = std::find(c.retuned.begin(), c.retuned.end(), i) != c.retuned.end();
      // Every save puts each scene sound at its own stored volume.
      const float expected = retuned ? 0.8f : (i <= 1 ? 0.1f : 0.05f);
      EXPECT_FLOAT_EQ(p.sounds[i]->volume(), expected) << c.slider << " sound " << i;
    }
    for (auto& e : p.engines) EXPECT_FLOAT_EQ(e->volume(), c.engines ? 0.8f : 0.05f) << c.slider;
    // The test did not set this one to 1 itself; it still has the volume it was created with, as
    // neither the opening nor the save reached it.
    EXPECT_FLOAT_EQ(p.parkedEngine->volume(), 1.0f) << "a plane not in the air is left alone";
    EXPECT_FLOAT_EQ(p.engine().audio().masterVolume(), 0.5f);
  }
}

TEST(AudioOpciones, TheMasterSliderMovesTheMasterVolumeAndBarAtOnceAndStoresOnlyWhenLifted) {
  Panel p;
  p.build();
  p.open();
  p.slider(torreta::audioPanelNames::kSliTotal).dragTo(0.8f);
  EXPECT_EQ(p.preview().clip->name, "total");
  EXPECT_FLOAT_EQ(p.engine().audio().masterVolume(), 0.8f);
  EXPECT_FLOAT_EQ(p.panel->barraVolumen->fillAmount, 0.8f);
  EXPECT_FLOAT_EQ(p.preview().volume(), 0.8f);
  // With the master sample loaded, another slider's follow leaves the preview's volume alone.
  p.panel->VolumenTest(p.slider(torreta::audioPanelNames::kSliRadar));
  EXPECT_FLOAT_EQ(p.preview().volume(), 0.8f);
  EXPECT_FLOAT_EQ(p.stored(keys::kAudioTotal), 0.5f);
  // Leaving the panel while holding: nothing stored.
  p.panel->AtrasMenu();
  EXPECT_FLOAT_EQ(p.stored(keys::kAudioTotal), 0.5f);
  EXPECT_FALSE(p.scene().find(torreta::names::kFondoAudOpciones.name)->activeSelf());
}

TEST(AudioOpciones, WithTheSoundSwitchedOffTheMasterStaysSilent) {
  Panel p;
  // A 1 under kSaveAudio means that the sound is off. The panel has to respect it whenever it sets
  // the master volume: with a default master of 0.5, the opening would otherwise bring the sound
  // back.
  p.engine().settings().setInt(keys::kSaveAudio, 1);
  p.build();
  p.engine().audio().setMasterVolume(0);
  p.open();
  EXPECT_FLOAT_EQ(p.engine().audio().masterVolume(), 0.0f);
  // The bar and, after lifting, the store take 0.9 while the master remains at 0, so the choice is
  // kept without becoming audible.
  p.slider(torreta::audioPanelNames::kSliTotal).dragTo(0.9f);
  EXPECT_FLOAT_EQ(p.engine().audio().masterVolume(), 0.0f);
  EXPECT_FLOAT_EQ(p.panel->barraVolumen->fillAmount, 0.9f);
  p.slider(torreta::audioPanelNames::kSliTotal).letGo();
  EXPECT_FLOAT_EQ(p.stored(keys::kAudioTotal), 0.9f);
  EXPECT_FLOAT_EQ(p.engine().audio().masterVolume(), 0.0f);
}

TEST(AudioOpciones, ClosedAndReopenedItKeepsItsSlidersAndDoesNotStartAgain) {
  Panel p;
  p.build();
  p.open();
  // The store still holds 0.05 for the radar, so a second start would load that instead of keeping
  // 0.33.
  p.slider(torreta::audioPanelNames::kSliRadar).setValue(0.33f);  // moved, never saved
  p.scene().find(torreta::audioPanelNames::kBtnAtras)->get<engine::Button>()->click();
  EXPECT_FALSE(p.scene().find(torreta::names::kFondoAudOpciones.name)->activeSelf());
  p.frames(1);
  p.open();
  EXPECT_FLOAT_EQ(p.slider(torreta::audioPanelNames::kSliRadar).value(), 0.33f);
}

}  // namespace
