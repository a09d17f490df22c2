#pragma once
// What the turret asks of a bomb that reaches the cabin: the bombs (enemies/Bomba, Bomba10,
// BombaIzqDer) implement it, and the turret finds it on whatever bomb-tagged object enters.

namespace torreta {

class CabinBomb {
 public:
  virtual ~CabinBomb() = default;
  // Blows the bomb up where it is and removes it.
  virtual void DestruyeBombas() = 0;
};

}  // namespace torreta
