#version 330 core
// Particles: one instanced quad per sprite. Puffs and flames face the camera; a streak lies
// along its stretch, turned about it toward the camera. Output is premultiplied: smoke keeps
// its alpha and covers, flames and streaks give alpha 0 and add their light.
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
