// A soft round shadow that fills its card, for materials that multiply. uv1.x is its strength, 0 to 1.
#include "shaders/lib/vertex.glsl"

uniform vec3 _Color = "#7A5AA6";  // what white becomes in full shadow

VARYING vec3 vDarkening;

#ifdef VERTEX
void main() {
  Emit(WorldVertex());
  vUv = aUv0.xy * 2.0 - 1.0;
  vDarkening = (1.0 - ToScreen(_Color)) * aUv1.x;
}
#else
void main() { fragColor = vec4(1.0 - vDarkening * (1.0 - smoothstep(0.25, 1.0, length(vUv))), 1.0); }
#endif
