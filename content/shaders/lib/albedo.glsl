// A surface's own colour: the vertices' times _Color, and with the define TEXTURED times _MainTex.
#include "shaders/lib/vertex.glsl"

uniform vec4 _Color = "#FFFFFF";

#ifdef FRAGMENT
#ifdef TEXTURED
uniform sampler2D _MainTex;
uniform vec4 _Tiling = [1, 1, 0, 0];  // scale and offset of uv0

vec4 Albedo() { return vColor * _Color * LinearTexture(_MainTex, vUv * _Tiling.xy + _Tiling.zw); }
#else
vec4 Albedo() { return vColor * _Color; }
#endif
#endif
