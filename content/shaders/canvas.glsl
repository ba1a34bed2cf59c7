// The interface: pictures and glyphs in one batch. It mixes sRGB values, as its pictures were drawn to be mixed.
#include "shaders/lib/common.glsl"

VARYING vec2 vUv;
VARYING vec2 vFromClipCenter;  // pixels
flat VARYING vec3 vClip;       // half size and corner radius
flat VARYING vec2 vReading;    // see CanvasVertex
flat VARYING vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aClip;
layout(location = 3) in float aClipRadius;
layout(location = 4) in vec2 aReading;
layout(location = 5) in vec4 aColor;

void main() {
  vUv = aUv;
  vFromClipCenter = aPosition - aClip.xy;
  vClip = vec3(aClip.zw, aClipRadius);
  vReading = aReading;
  vColor = aColor;
  gl_Position = vec4(aPosition / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D _MainTex;

// A level filters well until it is shown at 1/2.4 of its size, and the next smaller one is softer.
const float kSharpness = -0.76;

float InsideClip() {
  vec2 corner = abs(vFromClipCenter) - vClip.xy + vClip.z;
  float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vClip.z;
  return Saturate(0.5 - outside);
}

void main() {
  vec4 texel = texture(_MainTex, vUv, kSharpness);
  vec4 glyph = vec4(Saturate(texel.a * vReading.x + vReading.y));
  vec4 picture = vec4(texel.rgb * mix(1.0, texel.a, vReading.y), texel.a);
  fragColor = (vReading.x > 0.0 ? glyph : picture) * vColor * InsideClip();
}
#endif
