// A customer's face that takes its make-up from pictures: the colour in the middle of _MainTex for the irises,
// that of _EyeMakeup for the lids, and _ChickMakeup as a sticker on each cheek.
#include "shaders/customers/lib/varyings.glsl"
#include "shaders/lib/lighting.glsl"

#ifdef FRAGMENT
#include "shaders/customers/lib/features.glsl"

uniform sampler2D _MainTex;
uniform sampler2D _EyeMakeup;
uniform sampler2D _ChickMakeup;

vec4 PaintMadeUpFace(vec2 place, vec2 binding, inout vec3 skin) {
  const vec2 kMiddle = vec2(0.5);
  vec2 folded = vec2(abs(place.x), place.y);
  float front = step(0.5, binding.y);
  float lid = Saturate(1.2 * Blob(folded, vec2(0.48, 0.1), vec2(0.27, 0.14)));
  skin = mix(skin, LinearTexture(_EyeMakeup, kMiddle).rgb, 0.8 * lid * front);
  float sticker = texture(_ChickMakeup, (folded - vec2(0.56, -0.43)) / 0.22 + kMiddle).a;
  skin = mix(skin, vec3(0.95, 0.12, 0.35), sticker * front);

  // The material paints the irises pure green, which nothing else in a face is.
  vec4 bright = PaintFace(place, binding, skin);
  float iris = Saturate(bright.g - max(bright.r, bright.b));
  bright.rgb += iris * (LinearTexture(_MainTex, kMiddle).rgb - vec3(0, 1, 0));
  return bright;
}

#define PaintFace PaintMadeUpFace
#endif

#include "shaders/customers/face.glsl"
