// Text in the scene, from a texture of distances to its edge. The label sets all properties.
#include "shaders/lib/vertex.glsl"

#ifdef VERTEX
void main() { Emit(WorldVertex()); }
#else
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _OutlineColor;
uniform vec4 _Field;  // the texture's width and height in ems, its value on the edge, and the ems that 0..1 spans
uniform vec3 _Style;  // weight, outline and drop, in ems

// In ems, and above 0 inside the thickened strokes.
float Depth(vec2 uv) { return (texture(_MainTex, uv).r - _Field.z) * _Field.w + _Style.x; }

void main() {
  vec2 ems = vUv * _Field.xy;
  // From afar the soft edge must still end within the field, or the whole rectangle would show.
  float room = 2.0 * (_Field.z * _Field.w - _Style.x - _Style.y);
  float pixel = clamp(0.5 * (length(dFdx(ems)) + length(dFdy(ems))), 1e-4, max(room, 1e-4));

  float depth = Depth(vUv);
  float fill = Saturate(depth / pixel + 0.5);
  float dropped = Depth(vUv + vec2(0.0, _Style.z / _Field.y));
  float outline = Saturate((max(depth, dropped) + _Style.y) / pixel + 0.5) * _OutlineColor.a;
  fragColor = mix(vec4(ToScreen(_OutlineColor.rgb), 1.0) * outline, vec4(ToScreen(_Color.rgb), 1.0), fill) * _Color.a;
}
#endif
