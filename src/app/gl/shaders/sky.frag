#version 330 core
// The fragment side of sky.vert.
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
