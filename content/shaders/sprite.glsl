// A picture, tinted by _Color and the vertices. It is never made linear, so its colours come through exactly.
#include "shaders/lib/vertex.glsl"

uniform vec4 _Color = "#FFFFFF";
uniform sampler2D _MainTex;

#ifdef VERTEX
void main() {
  Emit(WorldVertex());
  vec4 tint = aColor * _Color;
  vColor = vec4(ToScreen(tint.rgb), tint.a);
}
#else
void main() { fragColor = texture(_MainTex, vUv) * vColor; }
#endif
