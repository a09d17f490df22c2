#version 330 core
// Lights in the sky, added over the dome: the sun or the moon (a disc in a halo) and the stars,
// each a small square facing the camera at the far plane, so the land and the mountains hide
// them. Per copy: its direction, the square's half-size (tangent of the angle), the disc's part
// of it and its colour. A copy dims while the cloud deck passes over it.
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
