#pragma once
// The components the front end draws: mesh renderers, the camera with its sky, lights,
// particle effects and the marks on what the player must find. Particle effects simulate themselves here
// (headless and deterministic), so the front end only draws the particles it finds.

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SightMark.h"
#include "platform/render/Sky.h"
