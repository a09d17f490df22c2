#pragma once
// The names the game's components look each other up by: scene names, the objects found by name
// (each with the builder that makes it) and the tags they test. A builder names its objects from
// here and a component finds them from here, so a renamed object is renamed once.
//
// `require` and `requireComponent` are for objects a component cannot work without: a missing
// one stops the game with a message naming the object and the builder that should have made it,
// instead of a crash on an empty pointer later. An object a component can do without is found
// with `Component::find` and tested.

#include <cstdint>
#include <string_view>

#include "base/MenuContract.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace torreta {

inline constexpr const char* kSceneMenu = "inicio";
inline constexpr const char* kSceneGame = "juego";
inline constexpr const char* kScenePractice = "practicas";

// An object the game finds by name, and where it is built.
struct ObjectName {
  const char* name;
  const char* builder;  // the function that makes it, and its file
};

namespace names {
// clang-format off
inline constexpr ObjectName kComunJuego{"comunJuego", "buildJuego (scenes/JuegoScene.cpp)"};
inline constexpr ObjectName kTorreta{"torreta", "buildTurret (turret/Cabin.cpp)"};
inline constexpr ObjectName kMagnitudes{"Magnitudes", "buildTurret (turret/Cabin.cpp)"};
inline constexpr ObjectName kTarget{"Target", "buildTurret (turret/Cabin.cpp)"};
inline constexpr ObjectName kMainCamera{engine::Camera::kMainCameraName, "buildTurret (turret/Cabin.cpp)"};
inline constexpr ObjectName kScrol{"scrol", "buildJoystick (turret/TurretHud.cpp)"};
inline constexpr ObjectName kJostick{"jostick", "buildJoystick (turret/TurretHud.cpp)"};
inline constexpr ObjectName kScrolPanel{"Scrol", "buildJoystick (turret/TurretHud.cpp)"};
inline constexpr ObjectName kBtnFuegoIzq{"BtnFuegoIzq", "buildFireAndPauseButtons (turret/TurretHud.cpp)"};
inline constexpr ObjectName kAvion{"Avion", "buildElevationIndicator (turret/TurretHud.cpp)"};
inline constexpr ObjectName kCanones{"cañones", "buildCannon (turret/Cabin.cpp)"};
inline constexpr ObjectName kCabina{"cabina", "buildCabinFrame (turret/Cabin.cpp)"};
inline constexpr ObjectName kBtnDisparo{"BtnDisparo", "buildFireAndPauseButtons (turret/TurretHud.cpp)"};
inline constexpr ObjectName kBtnPausa{"BtnPausa", "buildFireAndPauseButtons (turret/TurretHud.cpp)"};
inline constexpr ObjectName kMarca{"Marca", "buildRadar (turret/TurretHud.cpp)"};
inline constexpr ObjectName kUbicacion{"Ubicacion", "buildRadar (turret/TurretHud.cpp)"};
inline constexpr ObjectName kPuntosRadarPadre{"PuntosRadarPadre", "buildRadar (turret/TurretHud.cpp)"};
inline constexpr ObjectName kEnergiaSlider{"EnergiaSlider", "no builder yet: the radar does without it"};
inline constexpr ObjectName kVidaImg{"VidaImg", "buildCounters (game/GameHud.cpp)"};
inline constexpr ObjectName kTexEnemigo{"TexEnemigo", "buildCounters (game/GameHud.cpp)"};
inline constexpr ObjectName kTexMunicion{"TexMunicion", "buildCounters (game/GameHud.cpp)"};
inline constexpr ObjectName kCristalBalas{"CristalBalas", "buildGlassHoles (game/GameHud.cpp)"};
inline constexpr ObjectName kObjetivo2{"objetivo2", "buildAttackVolumes (enemies/CombatArea.cpp)"};
inline constexpr ObjectName kCentroTorre{"centroTorre", "buildAttackVolumes (enemies/CombatArea.cpp)"};
inline constexpr ObjectName kSueltaBomba{"SueltaBomba", "buildBombReleaseVolumes (enemies/CombatArea.cpp)"};
inline constexpr ObjectName kLineaAvionPrueba{"LineaAvionPrueba", "buildPlacementLine (enemies/CombatArea.cpp)"};
inline constexpr ObjectName kLinea{"Linea", "buildPlacementLine (enemies/CombatArea.cpp)"};
inline constexpr ObjectName kFondoAudOpciones{"FondoAudOpciones", "buildAudioPanel (menus/AudioPanel.cpp)"};
inline constexpr ObjectName kCanvasJuego{"CanvasJuego", "buildHud (scenes/JuegoScene.cpp, scenes/PracticasScene.cpp)"};
inline constexpr ObjectName kCanvasFinJuego{"CanvasFinJuego", "buildEndOfGameButton (game/EndOfGame.cpp)"};
inline constexpr ObjectName kPanelFinJuego{"panelFinJuego", "buildEndOfGameButton (game/EndOfGame.cpp)"};
// The controls options' page and its parts; the builder hands ControlMenu its parts itself.
inline constexpr ObjectName kFondoOpciones{"FondoOpciones", "buildControlPanel (turret/ControlPanel.cpp)"};
inline constexpr ObjectName kBtnOptions{"BtnOptions", "buildControlPanel (turret/ControlPanel.cpp)"};
inline constexpr ObjectName kBtnMandos{"BtnMandos", "buildControlPanel (turret/ControlPanel.cpp)"};
inline constexpr ObjectName kImgLuzGiro{"ImgLuzGiro", "buildControlPanel (turret/ControlPanel.cpp)"};
inline constexpr ObjectName kImgLuzJoist{"ImgLuzJoist", "buildControlPanel (turret/ControlPanel.cpp)"};
inline constexpr ObjectName kBtnAudio{"BtnAudio", "buildControlPanel (turret/ControlPanel.cpp)"};
inline constexpr ObjectName kImgLuzAudioOn{"ImgLuzAudioOn", "buildControlPanel (turret/ControlPanel.cpp)"};
inline constexpr ObjectName kBtnInvertir{"BtnInvertir", "buildControlPanel (turret/ControlPanel.cpp)"};
inline constexpr ObjectName kBtnCalibrar{"BtnCalibrar", "buildControlPanel (turret/ControlPanel.cpp)"};
inline constexpr ObjectName kBtnAudioOptions{"BtnAudioOptions", "buildControlPanel (turret/ControlPanel.cpp)"};
inline constexpr ObjectName kSliTorreta{"SliTorreta", "buildControlPanel (turret/ControlPanel.cpp)"};
inline constexpr ObjectName kSliCanon{"SliCanon", "buildControlPanel (turret/ControlPanel.cpp)"};
inline constexpr ObjectName kSliderSpeedTorre{"SliderSpeedTorre", "no builder: read for a log line only"};
inline constexpr ObjectName kSliderSpeedCanon{"SliderSpeedCanon", "no builder: read for a log line only"};
// clang-format on
}  // namespace names

// Children of a plane copy, found on the plane itself (enemies/EnemyPlane.cpp builds them).
namespace planeParts {
inline constexpr const char* kRayo = "rayo";
inline constexpr const char* kCanvasAvion = "CanvasAvion";
inline constexpr const char* kCubePunta = "CubePunta";
inline constexpr const char* kAvionEntero = "avionEntero";
}  // namespace planeParts

// Children of a side bomber copy or a practice target, found on the plane itself
// (enemies/SideBomber.cpp and practice/TargetPlane.cpp build them).
namespace bomberParts {
inline constexpr const char* kExplosion = "explosion";
inline constexpr const char* kTriger = "triger";
}  // namespace bomberParts

// Children of the main menu's plane, found on the plane itself (menus/MenuPlane.cpp builds them).
namespace menuPlaneParts {
inline constexpr const char* kAlaDer = "alaDer";
inline constexpr const char* kAlaIzq = "alaIzq";
inline constexpr const char* kCentro = "centro";
inline constexpr const char* kExplosion = "Explosion";
}  // namespace menuPlaneParts

namespace tags {
inline constexpr const char* kBala = "bala";                    // the player's shells
inline constexpr const char* kBalaEnemigo = "balaEnemigo";      // the planes' bullets
inline constexpr const char* kEnemigo = "enemigo";              // a plane's hit collider
inline constexpr const char* kEnemigo10 = "enemigo10";          // volumes a shell passes through
inline constexpr const char* kLimiteAvion = "limiteAvion";      // the play area's walls
inline constexpr const char* kTeclado = "teclado";              // the name entry's keys
inline constexpr const char* kDestruirFin = "destruirFin";      // the game-over sweep
inline constexpr const char* kDestruirNivel = "destruirNivel";  // the level sweep
inline constexpr const char* kPuntoRadar = "puntoRadar";        // what the radar's light meets
inline constexpr const char* kTrozoAvion = "trozoAvion";        // a broken plane's fragments
inline constexpr const char* kBomba = "bomba";                  // a plane's bomb, carried or falling
inline constexpr const char* kBomba10 = "bomba10";              // the boss's bombs
inline constexpr const char* kBombaIzqDer = "bombaIzqDer";      // the side bombers' bombs
inline constexpr const char* kAvionPrueba = "avionPrueba";      // a practice target, whole or falling
inline constexpr const char* kTorreta = "torreta";
inline constexpr const char* kMuro = "muro";
inline constexpr const char* kCentro = "centro";
}  // namespace tags

// The physics layers of the game's colliders.
namespace layers {
inline constexpr std::uint32_t kWorld = engine::layers::bit(0);  // everything in the sky
inline constexpr std::uint32_t kHud = engine::layers::bit(1);    // the radar sweep
// The points on the radar (planes, parachutes): they meet the sweep, never each other, so a
// crowded radar costs nothing until the sweep passes.
inline constexpr std::uint32_t kRadarPoint = engine::layers::bit(2);
// The fighters' forward sensors ("rayo"). They meet only the play area's volumes a plane reacts
// to (the walls, the attack sphere, the bomb-release ring, the cleanup sweeps), which take this
// layer into their masks; never shells, bullets or other planes, which a sensor ignores, so a
// crowded sky costs them nothing.
inline constexpr std::uint32_t kPlaneSensor = engine::layers::bit(3);
// The mask of those volumes.
inline constexpr std::uint32_t kWorldAndSensors = kWorld | kPlaneSensor;
}  // namespace layers

// The object named `what` in `from`'s scene; stops the game, naming it and its builder, when
// the scene has none.
engine::SceneObject& require(const engine::Component& from, ObjectName what);
// The same for a builder: `who` names the one asking, for the message.
engine::SceneObject& require(const engine::Scene& scene, ObjectName what, std::string_view who);

// Logs that `what` lacks the component `from` needs, who looked and the builder that should have added it,
// then aborts. Every build.
[[noreturn]] void missingComponent(const engine::Component& from, ObjectName what);

// `T` on the object named `what`; stops the game when the object or its `T` is missing.
template <class T>
T& requireComponent(const engine::Component& from, ObjectName what) {
  T* found = require(from, what).get<T>();
  if (!found) missingComponent(from, what);
  return *found;
}

}  // namespace torreta
