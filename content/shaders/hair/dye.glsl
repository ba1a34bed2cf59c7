// The colour of hair at a vertex: its own, what the colouring game laid over that, K-tips and blinking.
#include "shaders/lib/blink.glsl"

uniform vec4 _Color = "#7A2A5A";
uniform vec4 _ColorSpecular = "#FFC4DA";
// Roots, lengths, ends and tips of the undyed hair. It holds only while _Color is still that of its roots.
uniform vec4 _Ramp[4];

uniform float _Gradient = 0;      // 1 once the hair is dyed
uniform float _GradientMode = 0;  // 0: the second colour lies below the first; 1: to the right, for one who faces her
uniform vec4 _ColorMid = "#FFFFFF";
uniform vec4 _ColorSpecular2 = "#FFFFFF";
uniform vec4 _ColorBot = "#FFFFFF";
uniform vec4 _ColorSpecular3 = "#FFFFFF";
uniform float _Top = 0.5;            // where the second colour takes over
uniform float _MiddleSpread = 0.35;  // the width of that change
uniform float _Mid = 0;              // the share of strands that are highlighted with the second colour
uniform float _Bottom = 0.3;         // how far down the first highlights begin

uniform vec4 _ColrorBot = "#00000000";  // an extension's roots blend into this, the colour of the hair around it
uniform float _UseKtips = 0;
// What the red, green, blue and alpha of a painted vertex stand for. Without them a vertex shows its own colour.
uniform vec4 _KtipColor1;
uniform vec4 _KtipColor2;
uniform vec4 _KtipColor3;
uniform vec4 _KtipColor4;
const int kMostBands = 16;
uniform vec4 _Colors[kMostBands];
uniform float _ColorsAmount = 0;

struct Dye {
  vec3 body;
  vec3 shine;
};

// A place in the hair. Each number runs from 0 to 1.
struct Place {
  float around;  // the head, from the parting by way of her right side
  float grown;   // from the crown to the lowest tips
  float strand;  // at random, and the same all along a strand
};

Dye Blend(Dye a, Dye b, float share) { return Dye(mix(a.body, b.body, share), mix(a.shine, b.shine, share)); }

// Two dyes meet as paints do; blended as light, the brighter would swamp the darker.
Dye Melt(Dye a, Dye b, float share) {
  vec3 body = mix(sqrt(a.body), sqrt(b.body), share);
  return Dye(body * body, mix(a.shine, b.shine, share));
}

Dye Plain(vec3 color) { return Dye(color, mix(color, vec3(1), 0.55)); }

Dye Undyed(Place place) {
  bool recolored = distance(_Color.rgb, _Ramp[0].rgb) > 0.001;
  if (recolored) return Dye(_Color.rgb, mix(_ColorSpecular.rgb, sqrt(_Color.rgb), 0.5));
  vec3 color = mix(_Color.rgb, _Ramp[1].rgb, smoothstep(0.04, 0.45, place.grown));
  color = mix(color, _Ramp[2].rgb, smoothstep(0.4, 0.76, place.grown));
  return Dye(mix(color, _Ramp[3].rgb, smoothstep(0.74, 1.05, place.grown)), _ColorSpecular.rgb);
}

float PastTop(float position) {
  float reach = max(_MiddleSpread, 0.001) * 0.5;
  return smoothstep(_Top - reach, _Top + reach, position);
}

// Painted by hand: each highlight starts at a height of its own and strengthens towards the tip.
float Highlighted(Place place) {
  // A solid colour is laid with the same settings. There the second colour is a mere copy, shine and all.
  if (_ColorMid == _ColorSpecular2) return 0.0;
  float painted = smoothstep(-0.08, 0.08, _Mid - place.strand) * step(0.001, _Mid);
  float start = _Bottom + 0.28 * fract(place.strand * 7.0);
  return painted * smoothstep(start - 0.24, start + 0.2, place.grown);
}

Dye Dyed(Place place) {
  Dye first = Dye(_Color.rgb, _ColorSpecular.rgb);
  if (_GradientMode > 0.5) return Melt(first, Dye(_ColorBot.rgb, _ColorSpecular3.rgb), PastTop(place.around));
  float second = max(PastTop(place.grown + 0.07 * (place.strand - 0.5)), Highlighted(place));
  return Melt(first, Dye(_ColorMid.rgb, _ColorSpecular2.rgb), second);
}

// The strongest paint prevails, so that neighbours meet in a short blend and do not turn muddy. Lower down, the
// least trace that blurring has left is enough, so a lock that swings out of the paint keeps its colour to the tip.
vec4 FromKtipPalette(vec4 amounts, float grown) {
  float total = dot(amounts, vec4(1));
  if (total < 1e-12) return vec4(0);
  vec4 shares = amounts / total;
  shares *= shares * shares;
  vec4 color = mat4(_KtipColor1, _KtipColor2, _KtipColor3, _KtipColor4) * shares / dot(shares, vec4(1));
  return vec4(color.rgb, 1) * pow(total, mix(0.8, 0.01, smoothstep(0.2, 0.55, grown)));
}

// Unpainted vertices are clear or black, and blurring has mixed that into the rim of each patch.
Dye WithKtips(Dye dye, vec4 painted) {
  float cover = painted.a * smoothstep(0.0, 0.02, max(painted.r, max(painted.g, painted.b)));
  return Blend(dye, Plain(painted.rgb / max(painted.a, 0.001)), _UseKtips * smoothstep(0.1, 0.7, cover));
}

Dye WithBands(Dye dye, Place place) {
  if (_ColorsAmount < 1.0) return dye;
  int band = int(min(place.around, 0.999) * min(_ColorsAmount, float(kMostBands)));
  return Blend(dye, Plain(_Colors[band].rgb), smoothstep(0.2, 0.45, place.grown));
}

Dye DyeAt(Place place, vec4 painted, float seconds) {
  Dye dye = Undyed(place);
  if (_Gradient > 0.5) dye = Dyed(place);
  dye = Blend(dye, Plain(_ColrorBot.rgb), _ColrorBot.a * (1.0 - smoothstep(0.25, 0.55, place.grown)));
  if (_KtipColor1.a > 0.0) painted = FromKtipPalette(painted, place.grown);
  dye = WithKtips(WithBands(dye, place), painted);
  return Dye(Blinking(dye.body, seconds), Blinking(dye.shine, seconds));
}
