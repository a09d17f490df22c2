#pragma once
// GLSL sources of the renderer. Written for "#version 330 core" with nothing that OpenGL ES 3
// lacks, so that a "#version 300 es" header with precision lines is all a phone build needs.

namespace torreta::desktop::shaders {

// Meshes: vertex colour times material colour times texture (with its offset), lit by up to
// four directional lights over a sky-coloured ambient, fogged toward the horizon colour.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uHasTexture;
uniform vec2 uOffset;
uniform int uUnlit;
uniform vec3 uLightDir[4];
uniform vec3 uLightColor[4];
uniform int uLightCount;
uniform vec3 uAmbientTop;
uniform vec3 uAmbientBottom;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform float uFogDistance;
out vec4 fragColor;
void main() {
  vec4 base = vColor * uColor;
  if (uHasTexture == 1) base *= texture(uTexture, vUv + uOffset);
  vec3 rgb = base.rgb;
  vec3 toEye = uCameraPos - vWorld;
  if (uUnlit == 0) {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(toEye);
    if (dot(n, v) < 0.0) n = -n;  // thin surfaces are lit on the side we see
    vec3 light = mix(uAmbientBottom, uAmbientTop, n.y * 0.5 + 0.5);
    for (int i = 0; i < uLightCount; ++i) {
      vec3 l = -uLightDir[i];
      light += uLightColor[i] * max(dot(n, l), 0.0);
      vec3 h = normalize(l + v);
      light += uLightColor[i] * 0.25 * pow(max(dot(n, h), 0.0), 24.0);
    }
    rgb *= light;
  }
  float d = length(toEye) / uFogDistance;
  rgb = mix(rgb, uFogColor, 1.0 - exp(-d * d));
  fragColor = vec4(rgb, base.a);
}
)";

// Sky and ground in one full-screen triangle: a gradient from the horizon colour to the zenith
// colour with a glow toward the sun; below the horizon the ground plane y = 0 with a field
// pattern, fogged into the horizon. The ground writes its depth (pushed back a little so a
// ground mesh of the scene wins over it).
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform float uFogDistance;
out vec4 fragColor;
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
void main() {
  vec4 farPoint = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(farPoint.xyz / farPoint.w - uCameraPos);
  float sun = max(dot(dir, -uSunDir), 0.0);
  vec3 sky = mix(uHorizon, uZenith, pow(clamp(dir.y, 0.0, 1.0), 0.6));
  sky += vec3(1.0, 0.95, 0.8) * (pow(sun, 256.0) * 0.8 + pow(sun, 8.0) * 0.12);
  if (dir.y >= -0.0005 || uCameraPos.y <= 0.0) {
    fragColor = vec4(sky, 1.0);
    gl_FragDepth = 1.0;
    return;
  }
  float t = -uCameraPos.y / dir.y;
  vec3 hit = uCameraPos + dir * t;
  vec2 field = floor(hit.xz / 24.0);
  float shade = 0.85 + 0.15 * hash(field);
  vec2 grid = abs(fract(hit.xz / 24.0) - 0.5);
  float line = smoothstep(0.47, 0.5, max(grid.x, grid.y));
  vec3 ground = uGround * shade * (1.0 - 0.15 * line);
  float d = t / uFogDistance;
  vec3 rgb = mix(ground, uHorizon, 1.0 - exp(-d * d));
  fragColor = vec4(rgb, 1.0);
  vec4 clip = uViewProj * vec4(uCameraPos + dir * t * 1.01, 1.0);
  gl_FragDepth = clamp(clip.z / clip.w * 0.5 + 0.5, 0.0, 1.0);
}
)";

// Particles: one instanced camera-facing quad each, a soft round spot.
inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vec3 world = aCentreSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aCentreSize.w;
  vCorner = aCorner * 2.0;
  vColor = aColor;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  float alpha = vColor.a * (1.0 - smoothstep(0.35, 1.0, r));
  if (alpha <= 0.003) discard;
  fragColor = vec4(vColor.rgb * (1.15 - 0.3 * r), alpha);
}
)";

}  // namespace torreta::desktop::shaders
