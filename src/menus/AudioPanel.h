#pragma once
// The audio options panel as the scenes hold it: a canvas drawn above the game's own, and on it
// the hidden panel `names::kFondoAudOpciones` with `AudioOpciones`, its preview source, ten
// captioned sliders, the master volume bar and the back button. The controls options find it by
// that name. The names a script can use are `audioPanelNames` (base/MenuContract.h). Each
// slider previews its sound when a finger takes hold, follows the finger's volume while it
// moves, and saves when the finger lifts.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace torreta {

class AudioOpciones;
class torretaN;

struct AudioPanelClips {
  engine::AudioClipRef torreta;         // turret turning
  engine::AudioClipRef canon;           // cannon elevation
  engine::AudioClipRef tuboIzq;         // left barrel's shot
  engine::AudioClipRef tuboDer;         // right barrel's shot
  engine::AudioClipRef enemigoBalas;    // enemy gunfire
  engine::AudioClipRef impactoBalas;    // first glass impact
  engine::AudioClipRef impactoBalas1;   // second glass impact
  engine::AudioClipRef impactoExplota;  // explosion
  engine::AudioClipRef bombaCae;        // falling bomb
  engine::AudioClipRef avionMotor;      // plane engine
  engine::AudioClipRef total;           // the master slider's sample
  engine::AudioClipRef radar;           // radar blip
};

// The running scene's sounds that a save retunes; any may be left empty.
struct AudioPanelSources {
  engine::Ref<engine::AudioSource> torretaMueve;
  engine::Ref<engine::AudioSource> canonMueve;
  engine::Ref<engine::AudioSource> canonDispara1;
  engine::Ref<engine::AudioSource> canonDispara2;
  engine::Ref<engine::AudioSource> torreImpacto;
  engine::Ref<engine::AudioSource> torreExplota;
};

// The game's own samples for the previews.
AudioPanelClips audioPanelClips();
// The turret's turning, elevation, shot and explosion sounds; the glass impact is left empty.
AudioPanelSources turretSounds(const torretaN& torre);

// Builds the canvas and the hidden panel; the Spanish captions are the scene's own.
AudioOpciones& buildAudioPanel(engine::Scene& scene, const AudioPanelClips& clips,
                               const AudioPanelSources& sources = {});

}  // namespace torreta
