#pragma once
// GLSL sources of the renderer. Written for "#version 330 core" with nothing that OpenGL ES 3
// lacks, so that a "#version 300 es" header with precision lines is all a phone build needs.
// Switches that would be uniform branches are compile-time variants instead (`variant` puts
// "#define NAME" after the version line): software renderers run both sides of a branch.

#include <string>

namespace torreta::desktop::shaders {

inline std::string variant(const char* source, const char* define) {
  std::string text = source;
  const std::size_t line = text.find('\n') + 1;
  return text.insert(line, std::string("#define ") + define + "\n");
}

// Meshes: vertex colour times material colour times texture (scaled and offset), lit by up to
// four directional lights over a sky-coloured ambient and fogged toward the horizon colour.
// Light is worked out per vertex: the game's meshes are low-poly with flat faces, where that
// looks the same as per pixel, and it keeps software renderers fast. Fog is per pixel, since a
// single face can run from the cabin to the horizon (the ground).
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform int uUnlit;
uniform vec3 uLightDir[4];
uniform vec3 uLightColor[4];
uniform int uLightCount;
uniform vec3 uAmbientTop;
uniform vec3 uAmbientBottom;
uniform vec3 uCameraPos;
uniform vec3 uPointPos;
uniform vec3 uPointColor;
uniform float uPointRange;
out vec4 vColor;
out vec3 vLight;
out vec3 vWorld;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 toEye = uCameraPos - world.xyz;
  vLight = vec3(1.0);
  if (uUnlit == 0) {
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 v = normalize(toEye);
    if (dot(n, v) < 0.0) n = -n;  // thin surfaces are lit on the side we see
    vLight = mix(uAmbientBottom, uAmbientTop, n.y * 0.5 + 0.5);
    for (int i = 0; i < uLightCount; ++i) {
      vec3 l = -uLightDir[i];
      vLight += uLightColor[i] * max(dot(n, l), 0.0);
      vec3 h = normalize(l + v);
      vLight += uLightColor[i] * 0.2 * pow(max(dot(n, h), 0.0), 16.0);
    }
    vec3 toPoint = uPointPos - world.xyz;
    float reach = max(1.0 - length(toPoint) / uPointRange, 0.0);
    vLight += uPointColor * reach * reach * (0.35 + 0.65 * max(dot(n, normalize(toPoint + vec3(1e-4))), 0.0));
  }
  vWorld = world.xyz;
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec4 vColor;
in vec3 vLight;
in vec3 vWorld;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec2 uOffset;
uniform vec2 uScale;
uniform vec3 uFogColor;
uniform vec3 uCameraPos;
uniform float uFogDistance;
out vec4 fragColor;
void main() {
  vec4 base = vColor * uColor;
#ifdef TEXTURED
  base *= texture(uTexture, vUv * uScale + uOffset);
#endif
  vec3 away = (vWorld - uCameraPos) / uFogDistance;
  float fog = 1.0 - exp(-dot(away, away));
  fragColor = vec4(mix(base.rgb * vLight, uFogColor, fog), base.a);
}
)";

// The sky: a full-screen triangle at the far plane, drawn after the opaque surfaces so that
// the depth test leaves only the pixels nothing covers. A gradient from the horizon colour to
// the zenith colour with a glow toward the sun; a sky texture, when given, is laid over the
// dome. The ray through each pixel is interpolated from the corners (it is linear in screen
// space before the divide), which keeps the per-pixel work small for software renderers.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInvViewProj;
out vec4 vFar;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vFar = uInvViewProj * vec4(p, 1.0, 1.0);
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec4 vFar;
uniform vec3 uCameraPos;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDir;
uniform sampler2D uSkyTexture;
uniform vec4 uSkyTint;
out vec4 fragColor;
void main() {
  vec3 dir = normalize(vFar.xyz / vFar.w - uCameraPos);
  float up = clamp(dir.y, 0.0, 1.0);
  vec3 sky = mix(uHorizon, uZenith, sqrt(up));
#ifdef TEXTURED
  {
    vec2 uv = vec2(atan(dir.x, dir.z) / 6.2831853 + 0.5, asin(up) / 1.5707963);
    vec4 tex = texture(uSkyTexture, uv) * uSkyTint;
    sky = mix(sky, tex.rgb, tex.a);
  }
#endif
  float s = max(dot(dir, -uSunDir), 0.0);
  float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s64 = s16 * s16 * s16 * s16;
  sky += vec3(1.0, 0.95, 0.8) * (s64 * s64 * s64 * s64 * 0.8 + s8 * 0.12);
  fragColor = vec4(sky, 1.0);
}
)";

// The ground: the plane y = 0 as a square that follows the camera, with a pattern of fields
// and thin field edges, fogged into the horizon colour like everything else. It is pushed back
// a little in depth so that a ground mesh of the scene wins over it.
inline constexpr const char* kGroundVertex = R"(#version 330 core
uniform mat4 uViewProj;
uniform vec2 uCentre;
uniform float uExtent;
out vec3 vWorld;
void main() {
  const vec2 corners[6] = vec2[6](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(-1, 1));
  vec2 xz = uCentre + corners[gl_VertexID] * uExtent;
  vWorld = vec3(xz.x, 0.0, xz.y);
  gl_Position = uViewProj * vec4(vWorld, 1.0);
}
)";

inline constexpr const char* kGroundFragment = R"(#version 330 core
in vec3 vWorld;
uniform vec3 uCameraPos;
uniform vec3 uGround;
uniform vec3 uHorizon;
uniform float uFogDistance;
out vec4 fragColor;
void main() {
  vec2 cell = vWorld.xz / 24.0;
  vec2 field = floor(cell);
  float shade = 0.86 + 0.14 * fract(sin(field.x * 12.9898 + field.y * 78.233) * 43758.5453);
  vec2 edge = abs(fract(cell) - 0.5);
  vec2 width = fwidth(cell) * 1.2;
  float line = 1.0 - min(min((0.5 - edge.x) / width.x, (0.5 - edge.y) / width.y), 1.0);
  vec3 ground = uGround * shade * (1.0 - 0.2 * line);
  float d = length(vWorld - uCameraPos) / uFogDistance;
  fragColor = vec4(mix(ground, uHorizon, 1.0 - exp(-d * d)), 1.0);
}
)";

// Particles: one instanced quad per sprite. Puffs and flames face the camera; a streak lies
// along its stretch, turned about it toward the camera. Output is premultiplied: smoke keeps
// its alpha and covers, flames and streaks give alpha 0 and add their light.
inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aStretchKind;
uniform mat4 uViewProj;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraPos;
out vec2 vCorner;
out vec4 vColor;
out float vKind;
out float vSeed;
void main() {
  vec3 centre = aCentreSize.xyz;
  float size = aCentreSize.w;
  vec3 world;
  if (aStretchKind.w > 1.5) {
    vec3 along = aStretchKind.xyz;
    float len = length(along);
    vec3 dir = len > 1e-4 ? along / len : uCameraUp;
    vec3 side = cross(dir, uCameraPos - centre);
    float sideLength = length(side);
    side = sideLength > 1e-5 ? side / sideLength : uCameraRight;
    world = centre + side * aCorner.x * size + dir * aCorner.y * (len + size);
  } else {
    world = centre + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * size;
  }
  vCorner = aCorner * 2.0;
  vColor = aColor;
  vKind = aStretchKind.w;
  vSeed = fract(float(gl_InstanceID) * 0.6180339);
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
in float vKind;
in float vSeed;
out vec4 fragColor;
void main() {
  float alpha;
  vec3 rgb = vColor.rgb;
  if (vKind > 1.5) {
    float across = 1.0 - abs(vCorner.x);
    float ends = 1.0 - smoothstep(0.5, 1.0, abs(vCorner.y));
    alpha = vColor.a * across * sqrt(across) * ends;
    rgb = mix(rgb, vec3(1.0), across * across * 0.6);
  } else {
    float r = length(vCorner);
    float lump = 0.14 * sin(vCorner.x * 5.0 + vSeed * 31.0) * sin(vCorner.y * 4.0 + vSeed * 17.0);
    alpha = vColor.a * (1.0 - smoothstep(0.25 + lump, 1.0 + lump, r));
    rgb *= vKind > 0.5 ? 1.25 - 0.5 * r : 1.1 - 0.35 * r;
  }
  if (alpha <= 0.003) discard;
  fragColor = vec4(rgb * alpha, vKind > 0.5 ? 0.0 : alpha);
}
)";

}  // namespace torreta::desktop::shaders
