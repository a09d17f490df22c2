#pragma once
// The aircraft, made in code: low-poly meshes for each part of a plane, in the part's own frame
// (nose along +z, up +y, right +x), coloured through their vertices so that one mesh carries a
// whole livery. The templates put each mesh on the object that part already is (fuselage,
// wings, tailplane, fin, canopy, propeller), so a plane keeps its objects and its colliders and
// the look costs nothing where nothing is drawn.
//
// Meshes are built once per kind and livery and shared by every copy: a template copied for
// each wave does not rebuild them.

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace torreta::models {

struct Livery {
  engine::Color upper;   // fuselage, wings and tail seen from above
  engine::Color lower;   // the belly and the wings' undersides
  engine::Color trim;    // roundels, fin flash, spinner band
  engine::Color accent;  // the roundels' centre and stripes
};

// The fighters A and B of "juego" and the menu plane flies in either.
Livery olive();
Livery steel();
// The side bombers: the right-hand one in desert colours, the left-hand one in night grey.
Livery desert();
Livery slate();
// The boss's red hull with gold bands.
Livery crimson();
// The practice targets: bright body with white bands, in the colour of each target kind.
Livery target(engine::Color body);

// The meshes of one aircraft, each in its object's frame (see the builders for where each
// object stands). Any may be shared; none is ever changed after it is made.
struct PlaneMeshes {
  engine::MeshRef fuselage;   // body, cowling and spinner-ring, exhausts
  engine::MeshRef wings;      // both wings with roundels (and, on the bombers, their nacelles)
  engine::MeshRef tailplane;  // horizontal stabiliser
  engine::MeshRef fin;        // fin and rudder (one of the twin fins on the side bombers)
  engine::MeshRef canopy;     // the glazed cockpit
  engine::MeshRef blades;     // the propeller's blades and spinner
  engine::MeshRef disc;       // the blurred disc of the spinning propeller (drawn see-through)
  engine::MeshRef nacelle;    // an engine pod with its own disc (bombers and boss only)
};

// A single-engined fighter: 5 long, 8 across the wings. Objects: fuselage at the model's
// origin, wings at z 0.3, tailplane at (0, 0.2, -2.2), fin at (0, 0.7, -2.2), canopy at
// (0, 0.75, 0.6), propeller at z 2.6.
const PlaneMeshes& fighter(const Livery& livery);
// A twin-engined bomber with a glazed nose and twin fins: 6 long, 9 across its high wing.
// Objects: fuselage at the origin, wings at (0, 0.5, 0.4), pods at (+-2.3, 0.2, 0.8),
// tailplane at (0, 0.3, -2.7), fins at (+-1.5, 0.8, -2.7), canopy at (0, 0.85, 1.8),
// propeller at z 3.1.
const PlaneMeshes& bomber(const Livery& livery);
// The four-engined boss: 11 long, 17 across. Objects: fuselage at the origin, wings at
// (0, 0.4, 0.8), engines at (x, 0, 1.6), tailplane at (0, 0.5, -5), fin at (0, 1.8, -5),
// canopy at (0, 1.4, 3.8), nose propeller at (0, -0.2, 6.65).
const PlaneMeshes& heavyBomber(const Livery& livery);

// A mesh shaped like a plane's broken piece: a wing panel or a length of fuselage of `size`
// (the piece's box), in one colour, with torn, blackened ends.
engine::MeshRef wingPiece(engine::Vec3 size, engine::Color color);
engine::MeshRef fuselagePiece(engine::Vec3 size, engine::Color color);

// A bomb in two meshes, nose along +z: the body (a rounded nose, a band of `band` behind it,
// the straight body and a tail cone) from z 1.0 to -0.85 about the bomb's origin, 0.3 across;
// and its tail, apart because it spins: four fins set at 45 degrees between the axes, 0.45 out
// from the axis, whose frame stands at z -0.7 of the body's. Made once per pair of colours.
struct BombMeshes {
  engine::MeshRef body;
  engine::MeshRef tail;
};
const BombMeshes& bomb(engine::Color body, engine::Color band);

}  // namespace torreta::models
