// The prints on cloth, one repeat to a unit square. A material sets _Print: 0 dots, 1 stripes, 2 daisies, 3 hearts or
// 4 gingham. A property rather than a define, so that all prints share one program.

uniform float _Print = 0;
uniform vec4 _InkColor = "#FFFFFF";
uniform vec4 _SecondInkColor = "#FFFFFF";

// The distances to the edges of the first ink and of the second.
vec2 Motif(vec2 place) {
  // Every other row is set off by half a repeat.
  vec2 offset = fract(place + vec2(0.5 * floor(place.y), 0.0)) - 0.5;
  vec2 bands = abs(fract(place * 1.5) - 0.5) / 1.5;
  switch (int(_Print)) {
    case 0: return vec2(length(offset) - 0.14, 1.0);
    case 1: return vec2(bands.y - 0.11, 1.0);
    case 2: return length(offset) - vec2(0.17 + 0.11 * abs(cos(2.5 * atan(offset.x, offset.y))), 0.085);
    case 3: {
      // Half a heart is a bar with a round end, leaning outwards.
      vec2 leaning = (offset.y + 0.06 + vec2(1.0, -1.0) * abs(offset.x)) * 0.7071;
      return vec2(length(vec2(max(leaning.x - 0.13, 0.0), leaning.y)) - 0.125, 1.0);
    }
    case 4: return vec2(min(bands.x, bands.y), max(bands.x, bands.y)) - 1.0 / 6.0;
  }
  return vec2(1.0);  // a number that names no print prints nothing
}

vec3 Printed(vec3 cloth, vec2 place) {
  float pixel = clamp(length(fwidth(place)) * 0.7, 1e-4, 1.0);
  vec2 cover = clamp(0.5 - Motif(place) / pixel, 0.0, 1.0) * vec2(_InkColor.a, _SecondInkColor.a);
  return mix(mix(cloth, _InkColor.rgb, cover.x), _SecondInkColor.rgb, cover.y);
}
