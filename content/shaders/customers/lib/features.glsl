// Puts a face together.
#include "shaders/customers/lib/strokes.glsl"
#include "shaders/customers/lib/eyes.glsl"
#include "shaders/customers/lib/mouth.glsl"

uniform vec4 _BlushColor;  // alpha is its strength
uniform vec4 _Marks;       // (x and y of a beauty spot, its radius, strength of freckles)

float Freckles(vec2 place) {
  vec2 cell = floor(place / 0.085);
  vec2 jitter = fract(sin(vec2(dot(cell, vec2(12.9, 78.2)), dot(cell, vec2(39.3, 11.1)))) * 437.58);
  vec2 centre = (cell + 0.22 + 0.56 * jitter) * 0.085;
  float area = Blob(vec2(abs(centre.x), centre.y), vec2(0.36, -0.39), vec2(0.42, 0.15));
  return Soft(length(place - centre) - 0.007 - 0.005 * jitter.x, 0.003) * min(area * 2.5, 1.0);
}

void PaintComplexion(vec2 place, vec2 folded, inout vec3 skin) {
  float flush = Blob(folded, vec2(0.55, -0.47 + 0.03 * _Lids.y), vec2(0.4, 0.27)) * (1.0 + 0.35 * _Lids.y);
  flush += 0.7 * Blob(place, vec2(0.0, -0.39), vec2(0.16, 0.12));
  skin = mix(skin, _BlushColor.rgb, _BlushColor.a * flush);
  float nose = 0.35 * Blob(folded, vec2(0.13, -0.08), vec2(0.11, 0.3));
  nose += 1.2 * Blob(folded, vec2(0.062, -0.44), vec2(0.048, 0.025));
  float marks = Soft(length(place - _Marks.xy) - _Marks.z, 0.002) * step(0.001, _Marks.z) * 1.5;
  if (_Marks.w > 0.0) marks += _Marks.w * Freckles(place);
  skin *= 1.0 - vec3(0.3, 0.5, 0.53) * nose - vec3(0.42, 0.56, 0.62) * marks;
  skin *= 1.0 + vec3(0.15, 0.35, 0.4) * Blob(place, vec2(0.015, -0.33), vec2(0.06, 0.045));
}

// `anchor` is the place on the face at rest; `binding` is (its share of the jaw, 0 on the back of the head).
// Paints `skin`, and returns the colour and cover of eyes and teeth.
vec4 PaintFace(vec2 anchor, vec2 binding, inout vec3 skin) {
  vec2 place = anchor - vec2(0.0, binding.x * _Mouth.y * kJawDrop);
  pixel = max(0.8 * length(vec2(length(dFdx(place)), length(dFdy(place)))), 1e-4);
  if (binding.y < 0.5) return vec4(0.0);

  vec2 folded = vec2(abs(place.x), place.y);
  PaintComplexion(place, folded, skin);
  if (place.y > 0.12) PaintBrow(folded, skin);
  if (place.y > -0.38 && place.y < 0.29 && folded.x > 0.12) return PaintEye(folded, sign(place.x), skin);
  if (place.y < -0.5 && folded.x < 0.4) return PaintMouth(place, skin);
  return vec4(0.0);
}
