#version 330 core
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
