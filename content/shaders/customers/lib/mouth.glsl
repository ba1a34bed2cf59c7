// Lips, teeth and tongue.

uniform vec4 _LipColor;
uniform vec3 _LipShape;  // (half the mouth's width, height of the upper lip, height of the lower)

uniform vec4 _Mouth;  // (sad 0 to 1, open -0.4 to 1, pursed 0 to 1)

// How far the rig drops the jaw when the mouth is fully open.
const float kJawDrop = 0.055;

vec3 InsideOfMouth(vec2 place, float t, float belowUpperLip, float lowerLip) {
  vec3 color = vec3(0.17, 0.012, 0.04);
  float tongue = length((place - vec2(0.0, lowerLip - 0.025)) * vec2(0.6, 1.0)) - 0.08;
  color = mix(color, vec3(0.86, 0.16, 0.22), Soft(tongue, 0.008) * smoothstep(0.1, 0.5, _Mouth.y));
  float teeth = Cover(belowUpperLip - 0.047 * (1.0 - 0.5 * _Mouth.z) * (1.0 - pow(abs(t), 5.0) * 1.6));
  return mix(color, mix(vec3(1.0, 0.96, 0.92), vec3(0.72, 0.58, 0.6), t * t), teeth);
}

// Paints the lips onto `skin`. Returns what is seen between them, and how much of it.
vec4 PaintMouth(vec2 place, inout vec3 skin) {
  float halfWidth = _LipShape.x * (1.0 - 0.42 * _Mouth.z + 0.06 * _Mouth.y);
  float t = place.x / halfWidth;
  float fullness = max(1.0 - t * t, 0.0);
  float corners = mix(0.064 + 0.02 * max(_Mouth.y, 0.0) - 0.03 * min(_Mouth.y, 0.0), -0.062, _Mouth.x);
  float top = -0.668 + corners * t * t + 0.03 * _Mouth.z * max(_Mouth.y, 0.0) * (sqrt(fullness) - t * t);
  float gap = max(0.052 + 0.13 * min(_Mouth.y, 0.0) + 0.11 * max(_Mouth.y, 0.0), 0.0);
  float bottom = top - gap * pow(fullness, 0.72 - 0.22 * max(_Mouth.z, _Mouth.y));
  float bow = 1.0 - 0.22 * exp(-t * t * 45.0);
  float upperEdge = top + _LipShape.y * bow * pow(fullness, 1.5 - 0.7 * _Mouth.z);
  float lowerEdge = bottom - _LipShape.z * (1.0 - 0.32 * max(_Mouth.y, 0.0)) * pow(fullness, 0.95);
  float within = Cover(abs(place.x) - halfWidth);

  float dimples = Blob(vec2(abs(place.x), place.y), vec2(halfWidth + 0.008, -0.664 + corners), vec2(0.04));
  float underLip = Blob(place, vec2(0.0, lowerEdge - 0.02), vec2(0.17, 0.05));
  skin *= mix(vec3(1.0), vec3(0.78, 0.56, 0.54), 0.8 * dimples + 0.5 * underLip);

  float down = (bottom - place.y) / _LipShape.z;
  vec3 lip = _LipColor.rgb * (place.y > top - gap * 0.5 * fullness ? 0.8 : 0.82 + 0.3 * smoothstep(0.0, 0.5, down));
  lip += 0.5 * Blob(vec2(place.x, down), vec2(0.03, 0.42), vec2(0.085, 0.22));
  skin = mix(skin, lip, Soft(max(place.y - upperEdge, lowerEdge - place.y), 0.002) * within);
  skin = mix(skin, _LipColor.rgb * 0.22, Cover(abs(place.y - top) - 0.0055) * within);

  float shown = min(Cover(place.y - top), Cover(bottom - place.y)) * clamp((top - bottom) / pixel, 0.0, 1.0);
  return shown > 0.0 ? vec4(InsideOfMouth(place, t, top - place.y, -0.668 - gap), shown) : vec4(0.0);
}
