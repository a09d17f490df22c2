#version 330 core
// The sky: a dome around the camera at the far plane, drawn after the opaque surfaces so that
// the depth test leaves only the pixels nothing covers. Its vertices carry the gradient from
// the horizon colour to the zenith colour with the sun's wide glow, and where the ray meets a
// high cloud deck; each pixel reads the deck's density from a tiling texture and fades it into
// the horizon far away. A sky texture, when given, is laid over the dome. Work is kept per
// vertex wherever it can be: software renderers pay for every instruction of every sky pixel.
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
