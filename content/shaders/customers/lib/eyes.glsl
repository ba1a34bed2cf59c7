// Eyes and brows. Each is drawn for the +x side of the face, and `side` (1 or -1) says which side it is really on.

uniform vec4 _IrisColor;
uniform vec4 _IrisGlowColor;
uniform vec4 _EyeShadowColor;  // alpha is its strength
uniform vec4 _BrowColor;
uniform vec4 _EyeShape;   // (height of the upper lid, depth of the lower, tilt, length of the lashes)
uniform vec2 _BrowShape;  // (half its thickness, height of its arch)

uniform vec4 _Gaze;   // (to her left, up), -1 to 1
uniform vec4 _Blink;  // x is 1 when shut
uniform vec4 _Lids;   // (shut, smiling, wide), 0 to 1
uniform vec4 _Brows;  // (raised, worried, cross), 0 to 1

const vec2 kEyeCentre = vec2(0.435, -0.152);
const float kEyeHalfWidth = 0.238;
const float kIrisRadius = 0.184;
const vec3 kLashColor = vec3(0.033, 0.01, 0.023);

// The height of a lid at t, which runs from -1 at the nose to 1. Both lids meet at the corners.
float LidLine(float t, float bulge) {
  return kEyeCentre.y + _EyeShape.z * t + bulge * (1.0 - t * t) * (1.0 + 0.38 * t * t);
}

float AboveLid(vec2 place, float t, float bulge) {
  float slope = (_EyeShape.z - bulge * t * (1.24 + 1.52 * t * t)) / kEyeHalfWidth;
  return (place.y - LidLine(t, bulge)) * inversesqrt(1.0 + slope * slope);
}

vec2 OnLid(float t, float bulge) { return vec2(kEyeCentre.x + t * kEyeHalfWidth, LidLine(t, bulge)); }

vec3 Iris(vec2 offset) {
  float radius = length(offset) / kIrisRadius;
  vec3 color = mix(_IrisColor.rgb * 0.25, _IrisColor.rgb, smoothstep(0.6, -0.3, offset.y / kIrisRadius));
  color = mix(color, _IrisGlowColor.rgb, Blob(offset, vec2(0.0, -0.135), vec2(0.17, 0.11)));
  color *= 1.0 + 0.14 * sin(atan(offset.y, offset.x) * 23.0) * smoothstep(0.012, 0.004, pixel);
  color = mix(color, _IrisColor.rgb * 0.1, smoothstep(0.82, 0.96, radius));
  return mix(color, vec3(0.007, 0.006, 0.013), Soft(length(offset) - 0.093, 0.002));
}

// `belowLid` is the distance under the upper lid, which shades the eye.
vec3 Eyeball(vec2 place, float side, float belowLid) {
  vec2 gaze = clamp(_Gaze.xy, -1.0, 1.0) * vec2(-0.085, 0.075);
  vec2 offset = (place - vec2(0.42, -0.096)) * vec2(side, 1.0) - gaze;
  vec3 color = mix(vec3(1.0, 0.96, 0.94), Iris(offset), Cover(length(offset) - kIrisRadius));
  color *= mix(vec3(0.5, 0.42, 0.56), vec3(1.0), smoothstep(0.0, 0.1, belowLid));
  // Reflections stay with the light more than with the eye.
  vec2 glint = offset + gaze * 0.35;
  float glints = Cover(length(glint - vec2(0.064, 0.062)) - 0.045);
  glints += 0.9 * Cover(length(glint - vec2(-0.076, -0.074)) - 0.02);
  return mix(color, vec3(1.3), glints);
}

// The line of the upper lid and the lashes at its outer end, which swing down as it shuts.
float Lashes(vec2 place, float t, float bulge, float above, float shut) {
  float thickness = mix(0.014 + 0.01 * shut, 0.056, smoothstep(-1.1, 0.55 - 0.6 * shut, t));
  float pastInnerCorner = kEyeCentre.x - kEyeHalfWidth - 0.008 - place.x;
  float pastOuterCorner = LidLine(1.0, 0.0) - 0.012 - place.y - (1.0 - t) * 0.6;
  float lashes = Cover(max(max(-above, above - thickness), max(pastInnerCorner, pastOuterCorner)));
  for (int index = 0; index < 3; ++index) {
    float order = float(index);
    float angle = mix(0.26 + 0.12 * order, -0.1 - 0.42 * order, shut * (1.0 - 0.95 * _Lids.y));
    float spacing = mix(0.12 + 0.05 * order, 0.25, shut);
    vec2 root = OnLid(0.95 - spacing * order, bulge) + vec2(0.008, 0.02);
    float reach = (0.135 - 0.006 * order) * _EyeShape.w;
    lashes = max(lashes, Lash(place, root, vec2(cos(angle), sin(angle)), reach, 0.029 - 0.003 * order, 0.42));
  }
  return lashes;
}

// Paints the lids onto `skin`. Returns the eyeball, which is lit apart from the skin, and how much of it shows.
vec4 PaintEye(vec2 place, float side, inout vec3 skin) {
  float t = clamp((place.x - kEyeCentre.x) / kEyeHalfWidth, -1.4, 1.4);
  float shut = clamp(max(_Lids.x, _Blink.x), 0.0, 1.0);
  float meeting = mix(-0.075, 0.135, _Lids.y * _Lids.y);
  float open = _EyeShape.x * (1.0 + 0.14 * _Lids.z + 0.08 * clamp(_Gaze.y, -1.0, 1.0));
  float upper = mix(open, meeting, shut);
  float lower = mix(-_EyeShape.y * (1.0 + 0.2 * _Lids.z - 0.85 * _Lids.y), meeting, shut * shut);
  float above = AboveLid(place, t, upper), below = -AboveLid(place, t, lower);

  float lid = Blob(place, vec2(0.49, 0.03 - 0.09 * shut), vec2(0.37, 0.25)) * smoothstep(-0.02, 0.02, above);
  skin = mix(skin, _EyeShadowColor.rgb, _EyeShadowColor.a * lid * (1.25 - 0.45 * shut));
  float crease = Soft(abs(AboveLid(place, t * 0.86, _EyeShape.x + 0.095)), 0.012) * smoothstep(1.05, 0.4, abs(t));
  skin *= mix(vec3(1.0), vec3(0.62, 0.42, 0.42), crease * (1.0 - 0.7 * shut));
  float rim = Cover(abs(below) - 0.012 * smoothstep(-0.7, 0.7, t)) * smoothstep(-0.8, 0.2, t) * step(t, 1.0);
  skin *= mix(vec3(1.0), vec3(0.3, 0.16, 0.18), rim * (1.0 - shut));
  float underEye = Soft(below - 0.012, 0.025) * smoothstep(1.1, 0.7, abs(t)) * step(above, 0.0);
  skin *= mix(vec3(1.0), vec3(0.85, 0.68, 0.66), underEye * (1.0 - shut));

  float lashes = Lashes(place, t, upper, above, shut);
  // The line runs on a pixel under the eyeball, or skin would show in the seam between them.
  skin = mix(skin, kLashColor, max(lashes, Cover(abs(above) - pixel) * step(abs(t), 1.0)));
  float shown = min(Cover(above - pixel * 0.5), Cover(below)) * (1.0 - lashes) * step(shut, 0.98) * step(abs(t), 1.0);
  return shown > 0.0 ? vec4(Eyeball(place, side, -above), shown) : vec4(0.0);
}

void PaintBrow(vec2 place, inout vec3 skin) {
  float t = clamp((place.x - 0.205) / 0.5, 0.0, 1.0);
  float arch = _BrowShape.y * (1.0 - 0.75 * _Brows.y - 0.3 * _Brows.z);
  float height = 0.305 + arch * sin(3.1416 * t) - 0.06 * t;
  height += 0.06 * _Brows.x + _Brows.y * (0.095 - 0.125 * t) + _Brows.z * (0.13 * t - 0.095);
  float halfWidth = _BrowShape.x * (1.0 - 0.92 * t * t);
  skin = mix(skin, _BrowColor.rgb, Soft(length(place - vec2(0.205 + 0.5 * t, height)) - halfWidth, 0.003));
}
