#pragma once
// GLSL sources of the renderer. Written for "#version 330 core" with nothing that OpenGL ES 3
// lacks, so that a "#version 300 es" header with precision lines is all a phone build needs.
// Switches that would be uniform branches are compile-time variants instead (`variant` puts
// "#define NAME" after the version line): software renderers run both sides of a branch.

#include <string>

namespace torreta::frontend::shaders {

inline std::string variant(const char* source, const char* define) {
  std::string text = source;
  const std::size_t line = text.find('\n') + 1;
  return text.insert(line, std::string("#define ") + define + "\n");
}
inline std::string variant(const char* source, const char* define, const char* another) {
  return variant(variant(source, define).c_str(), another);
}

// Meshes: vertex colour times material colour times texture (scaled and offset), lit by up to
// four directional lights over a sky-coloured ambient, with a highlight, and fogged toward the
// horizon colour. Light and fog are worked out per vertex: the game's meshes are low-poly with
// flat faces, and the land is finely cut near the turret where fog changes fastest, so it looks
// the same as per pixel, and a pixel is then one multiply and one add, which keeps software
// renderers fast. Fog never takes more than uFogMax, so the far mountains stay a silhouette
// against the sky.
// Variants: INSTANCED places each copy from per-copy attributes (position, yaw, scale, shade)
// instead of uModel; SILHOUETTE draws the surface pushed out along its normals by uInflate in
// the flat colour uColor, the outline of a far plane.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
#ifdef INSTANCED
layout(location = 4) in vec4 aPlace;
layout(location = 5) in vec4 aSize;
#endif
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
uniform float uSpecular;
uniform float uInflate;
uniform vec3 uFogColor;
uniform float uFogDistance;
uniform float uFogMax;
out vec4 vColor;
out vec3 vLight;
out vec3 vFog;
out vec2 vUv;
void main() {
#ifdef INSTANCED
  float c = cos(aPlace.w), s = sin(aPlace.w);
  vec3 p = aPosition * aSize.xyz;
  vec4 world = vec4(aPlace.xyz + vec3(c * p.x + s * p.z, p.y, c * p.z - s * p.x), 1.0);
  vec3 q = aNormal / aSize.xyz;
  vec3 normal = vec3(c * q.x + s * q.z, q.y, c * q.z - s * q.x);
  vColor = aColor * vec4(vec3(aSize.w), 1.0);
#else
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 normal = uNormalMatrix * aNormal;
  vColor = aColor;
#endif
  vLight = vec3(1.0);
#ifdef SILHOUETTE
  world.xyz += normalize(normal) * uInflate;
  vFog = vec3(0.0);
#else
  vec3 toEye = uCameraPos - world.xyz;
  if (uUnlit == 0) {
    vec3 n = normalize(normal);
    vec3 v = normalize(toEye);
    if (dot(n, v) < 0.0) n = -n;  // thin surfaces are lit on the side we see
    vLight = mix(uAmbientBottom, uAmbientTop, n.y * 0.5 + 0.5);
    for (int i = 0; i < uLightCount; ++i) {
      vec3 l = -uLightDir[i];
      vLight += uLightColor[i] * max(dot(n, l), 0.0);
      vec3 h = normalize(l + v);
      vLight += uLightColor[i] * uSpecular * pow(max(dot(n, h), 0.0), 24.0);
    }
    vec3 toPoint = uPointPos - world.xyz;
    float reach = max(1.0 - length(toPoint) / uPointRange, 0.0);
    vLight += uPointColor * reach * reach * (0.35 + 0.65 * max(dot(n, normalize(toPoint + vec3(1e-4))), 0.0));
  }
  vec3 away = toEye / uFogDistance;
  float fog = uFogMax * (1.0 - exp(-dot(away, away)));
  vLight *= 1.0 - fog;
  vFog = uFogColor * fog;
#endif
  vUv = aUv;
  gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec4 vColor;
in vec3 vLight;
in vec3 vFog;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec2 uOffset;
uniform vec2 uScale;
out vec4 fragColor;
void main() {
#ifdef SILHOUETTE
  fragColor = uColor;
#else
  vec4 base = vColor * uColor;
#ifdef TEXTURED
  base *= texture(uTexture, vUv * uScale + uOffset);
#endif
  fragColor = vec4(base.rgb * vLight + vFog, base.a);
#endif
}
)";

// The sky: a dome around the camera at the far plane, drawn after the opaque surfaces so that
// the depth test leaves only the pixels nothing covers. Its vertices carry the gradient from
// the horizon colour to the zenith colour with the sun's wide glow, and where the ray meets a
// high cloud deck; each pixel reads the deck's density from a tiling texture and fades it into
// the horizon far away. A sky texture, when given, is laid over the dome. Work is kept per
// vertex wherever it can be: software renderers pay for every instruction of every sky pixel.
inline constexpr const char* kSkyVertex = R"(#version 330 core
layout(location = 0) in vec3 aDir;
layout(location = 1) in vec2 aUv;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform float uRadius;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDir;
uniform vec3 uSunDisc;
uniform float uGlow;
uniform vec2 uCloudShift;
uniform vec3 uCloudLit;
uniform vec3 uCloudShade;
out vec3 vSky;
out vec3 vCloudLit;
out vec3 vCloudShade;
out vec2 vCloudUv;
out vec2 vUv;
out float vCloudFade;
void main() {
  float up = max(aDir.y, 0.0);
  float s = max(dot(aDir, -uSunDir), 0.0);
  float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4;
  vSky = mix(uHorizon, uZenith, sqrt(up)) + uSunDisc * s8 * uGlow;
  float far = smoothstep(0.0, 0.35, up);
  vCloudLit = mix(uHorizon, uCloudLit + uSunDisc * s8 * 0.25, far);
  vCloudShade = mix(uHorizon, uCloudShade, far);
  vCloudUv = aDir.xz / (up + 0.07) * 0.16 + uCloudShift;
  vCloudFade = smoothstep(0.0, 0.05, up);
  vUv = aUv;
  vec4 p = uViewProj * vec4(uCameraPos + aDir * uRadius, 1.0);
  gl_Position = p.xyww;
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vSky;
in vec3 vCloudLit;
in vec3 vCloudShade;
in vec2 vCloudUv;
in vec2 vUv;
in float vCloudFade;
uniform sampler2D uSkyTexture;
uniform vec4 uSkyTint;
uniform sampler2D uClouds;
uniform vec2 uCloudRamp;
out vec4 fragColor;
void main() {
  vec3 sky = vSky;
#ifdef TEXTURED
  vec4 tex = texture(uSkyTexture, vUv) * uSkyTint;
  sky = mix(sky, tex.rgb, tex.a);
#endif
  float density = texture(uClouds, vCloudUv).r;
  float cover = smoothstep(uCloudRamp.x, uCloudRamp.y, density) * vCloudFade;
  vec3 cloud = mix(vCloudLit, vCloudShade, smoothstep(0.5, 0.95, density) * 0.8);
  fragColor = vec4(mix(sky, cloud, cover), 1.0);
}
)";

// Lights in the sky, added over the dome: the sun or the moon (a disc in a halo) and the stars,
// each a small square facing the camera at the far plane, so the land and the mountains hide
// them. Per copy: its direction, the square's half-size (tangent of the angle), the disc's part
// of it and its colour. A copy dims while the cloud deck passes over it.
inline constexpr const char* kSkyLightVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aDirSize;
layout(location = 2) in vec4 aColorDisc;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform float uRadius;
uniform sampler2D uClouds;
uniform vec2 uCloudShift;
uniform vec2 uCloudRamp;
out vec2 vCorner;
out vec3 vColor;
out float vDisc;
void main() {
  vec3 dir = aDirSize.xyz;
  vec3 side = normalize(cross(abs(dir.y) > 0.99 ? vec3(1.0, 0.0, 0.0) : vec3(0.0, 1.0, 0.0), dir));
  vec3 up = cross(dir, side);
  vec3 world = uCameraPos + (dir + (side * aCorner.x + up * aCorner.y) * aDirSize.w) * uRadius;
  float high = max(dir.y, 0.0);
  float density = textureLod(uClouds, dir.xz / (high + 0.07) * 0.16 + uCloudShift, 0.0).r;
  float cover = smoothstep(uCloudRamp.x, uCloudRamp.y, density) * smoothstep(0.0, 0.05, high);
  vCorner = aCorner;
  vColor = aColorDisc.rgb * (1.0 - 0.9 * cover);
  vDisc = aColorDisc.a;
  vec4 p = uViewProj * vec4(world, 1.0);
  gl_Position = p.xyww;
}
)";

inline constexpr const char* kSkyLightFragment = R"(#version 330 core
in vec2 vCorner;
in vec3 vColor;
in float vDisc;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  float disc = 1.0 - smoothstep(vDisc * 0.85, vDisc, r);
  float halo = 1.0 - min(r, 1.0);
  halo *= halo;
  fragColor = vec4(vColor * (disc + halo * halo * 0.35 * step(vDisc, 0.5)), 1.0);
}
)";

// Soft shadows: a dark round spot laid flat on the land for each copy (centre, radius,
// darkness), blended over what is drawn.
inline constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreRadius;
layout(location = 2) in float aDarkness;
uniform mat4 uViewProj;
out vec2 vCorner;
out float vDarkness;
void main() {
  vec3 world = aCentreRadius.xyz + vec3(aCorner.x, 0.0, aCorner.y) * aCentreRadius.w;
  vCorner = aCorner;
  vDarkness = aDarkness;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

inline constexpr const char* kShadowFragment = R"(#version 330 core
in vec2 vCorner;
in float vDarkness;
uniform float uStrength;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  float alpha = uStrength * vDarkness * (1.0 - smoothstep(0.45, 1.0, r));
  if (alpha <= 0.003) discard;
  fragColor = vec4(0.0, 0.0, 0.0, alpha);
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

// Dear ImGui's draw lists: vertices in pixels (top left, y down) at the depth uDepth, coloured
// and textured (the font atlas, whose white texel draws plain shapes).
inline constexpr const char* kDrawListVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uViewport;
uniform float uDepth;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0, uDepth, 1.0);
}
)";

inline constexpr const char* kDrawListFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace torreta::frontend::shaders
