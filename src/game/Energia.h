#pragma once
// A supply parachute: it starts at a random point high over the play area, drifts down along
// its own forward axis while turning about it, and gives its crate's reward when a shell hits
// it (life: the lives back to six; ammunition: 50 rounds; glass: the cabin glass cleaned).
// Its radar point marks the drop point on the radar.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class ComunJuego;
class torretaN;

class Energia : public engine::Component {
 public:
  static constexpr float kStartHeight = 38.88341f;
  static constexpr float kFloorHeight = -2.087592f;
  static constexpr float kFallSpeed = 1.5f;   // units per second along its forward axis
  static constexpr float kTurnSpeed = 20.0f;  // degrees per second about that axis
  static constexpr float kRadarScale = 1.6f;
  enum Caja { kVida = 0, kMunicion = 1, kCristal = 2 };

  engine::Template explosion;
  engine::Ref<engine::SceneObject> punto;        // not used
  engine::Ref<engine::SceneObject> recargaPara;  // not used
  engine::Ref<engine::SceneObject> comun;
  engine::Ref<engine::SceneObject> torretaPausa;
  engine::TextureRef balasCristal;  // not used
  engine::TextureRef vida;          // not used
  std::vector<engine::Ref<engine::SceneObject>> caja;
  engine::Ref<engine::SceneObject> puntoRadarPadre;
  engine::Ref<engine::SceneObject> puntoIcono;
  engine::Ref<engine::Image> imgPunto;
  std::vector<std::string> spritePunto;

  // Crate kind for a draw of 0..14: 6 in 15 life, 5 ammunition, 4 glass.
  static int cajaPorSorteo(int r);

  void onStart() override;
  void onUpdate() override;
  void onCollisionEnter(const engine::Collision& collision) override;
  // The cleanup sweep is a trigger volume: it never collides, so its entry is heard here.
  void onTriggerEnter(engine::Collider& other) override;

  int rangoX() const { return rangoX_; }
  int rangoZ() const { return rangoZ_; }
  int rangoVida() const { return rangoVida_; }

 protected:
  // A player's shell hit it: burst, reward, the drop flag cleared, gone.
  virtual void AlcanzadoPorBala();
  void Explotar();
  void DestruirParacaidas();

 private:
  void mostrarCaja();
  void colocarPuntoRadar();
  void Recompensa();
  void DetecEnergia() {}  // does nothing
  bool pausado() const;

  int rangoX_ = 0;
  int rangoZ_ = 0;
  int rangoVida_ = 0;
  engine::Ref<ComunJuego> scrComun_;
  engine::Ref<torretaN> scrTorreta_;
};

// The same parachute without a reward: a shell hit leaves its burst and removes it, and the
// drop flag is left as it is. Its template supplies the crates, radar point, sprites and
// explosion exactly as for `Energia`; without them it would have nothing to show.
class scriptEnergia : public Energia {
 protected:
  void AlcanzadoPorBala() override;
};

}  // namespace torreta
