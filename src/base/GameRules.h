#pragma once
// The figures that fix how a game plays, each written once. Ranges are random draws with both
// ends included.

#include <array>

namespace torreta::rules {

struct Range {
  int min;
  int max;
};

// Lives: a run starts with kVidas, and no gain takes it past kVidas. Each life is kLifeBarStep
// of the life bar.
inline constexpr int kVidas = 6;
inline constexpr float kLifeBarStep = 0.14f;

// Bullet holes the cabin's glass can show ("CristalBalas" has one child per hole), and the
// holes a life loss adds by lives lost so far (1..5); other counts add none.
inline constexpr int kGlassHoles = 27;
inline constexpr std::array<int, 5> kHoleTable{3, 3, 7, 7, 10};

// Score: every hit, and the points that give a life back.
inline constexpr int kPuntosPorImpacto = 100;
inline constexpr int kPuntosVidaExtra = 50000;

// Ammunition: the magazine of a new game, and what an ammunition crate adds.
inline constexpr int kCargaInicial = 100;
inline constexpr int kBalasPorSuministro = 50;

// Levels: level n sends n + kEnemigosExtra planes; the boss comes at kPrimerNivelJefe and every
// kNivelesEntreJefes levels after it. The practice range counts kObjetivosPractica targets.
inline constexpr int kEnemigosExtra = 2;
inline constexpr int kPrimerNivelJefe = 10;
inline constexpr int kNivelesEntreJefes = 10;
inline constexpr int kObjetivosPractica = 20;

// The plane a wave sends next: a draw in kSorteoAvion gives plane A up to kHastaAvionA (6 in
// 15), plane B up to kHastaAvionB (7 in 15), a side bomber above that. Where either side may
// come, a draw in kSorteoLado gives the right-hand one up to kHastaLadoDer (6 in 10).
inline constexpr Range kSorteoAvion{0, 14};
inline constexpr int kHastaAvionA = 5;
inline constexpr int kHastaAvionB = 12;
inline constexpr Range kSorteoLado{0, 9};
inline constexpr int kHastaLadoDer = 5;

// The circle a side bomber or a practice target is placed on: a bearing and a distance out
// along the placement line, and its speed in degrees a second, faster nearer than
// kCirculoInterior.
inline constexpr Range kRumboCirculo{0, 359};
inline constexpr Range kDistanciaCirculo{60, 129};
inline constexpr int kCirculoInterior = 90;
inline constexpr Range kVelocidadInterior{15, 21};
inline constexpr Range kVelocidadExterior{8, 14};

// A supply crate's load: a draw in kSorteoCaja gives a life up to kHastaCajaVida, ammunition up
// to kHastaCajaMunicion, a new glass above that.
inline constexpr Range kSorteoCaja{0, 14};
inline constexpr int kHastaCajaVida = 5;
inline constexpr int kHastaCajaMunicion = 10;

// How far a bullet mark on the cabin's glass lands from its place, each way, in canvas units.
inline constexpr Range kDesvioMarca{-100, 99};

// Supply parachutes: enemy bullets counted until the first drop and between later ones, and the
// seconds from the first life lost to its parachute.
inline constexpr Range kBalasHastaPrimerParacaidas{10, 19};
inline constexpr Range kBalasEntreParacaidas{20, 39};
inline constexpr Range kSegundosParacaidasVida{30, 59};

// Seconds after a shot-down plane until "RetardoInstancia" sends one more, while a level is on.
inline constexpr Range kSegundosRetardoInstancia{60, 79};

// The pause panel and the pages of the controls options are put away by moving them this far
// aside, off any screen.
inline constexpr float kPanelFueraX = 7022.0f;

}  // namespace torreta::rules
