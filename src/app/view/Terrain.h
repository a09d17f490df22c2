#pragma once
// The land around the turret, made in code and the same every run: the turret on a small rise
// at the origin, gentle ground where the planes fly (so no hill hides a plane low over the
// field), rolling hills beyond, a ring of mountains marking the horizon, an airstrip, and the
// scenery scattered over it (trees, rocks, houses, hangars) as instances of a few meshes.
// Everything here is data; the front end's world renderer draws it.

#include <vector>

#include "platform/render/Mesh.h"

namespace torreta::frontend::terrain {

// Height of the land at (x, z). Zero at the turret's foot.
float height(float x, float z);

// The land as one mesh out to the mountains, coloured by height, slope and field. Its triangles
// come in runs so that a renderer can skip what is behind the camera: first the disc around the
// turret (kInnerIndices indices), then kSectors wedges of kSectorIndices each, the wedge k
// spanning bearings [k, k + 1) * 360 / kSectors degrees (0 along +z, 90 along +x).
engine::MeshRef landMesh();
inline constexpr int kSectors = 24;
extern const int kInnerIndices;
extern const int kSectorIndices;
// The airstrip's tarmac and markings, laid just over the flattened land.
engine::MeshRef airstripMesh();

struct Instance {
  engine::Vec3 position;  // on the land
  float yaw;              // degrees about y
  engine::Vec3 scale;
  float shade;  // brightness of this copy, about 1
};

struct Kind {
  engine::MeshRef mesh;
  std::vector<Instance> instances;
};

// The scenery: one entry per mesh, with every copy of it.
std::vector<Kind> scenery();

// The distance from the origin inside which the land stays low enough not to hide a plane, and
// the radius of the mountain ring.
inline constexpr float kPlayRadius = 320;
inline constexpr float kMountainRadius = 1350;
inline constexpr float kLandRadius = 1850;

}  // namespace torreta::frontend::terrain
