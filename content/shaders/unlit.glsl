// A surface's own colour, whatever the light. Defines: TEXTURED.
#include "shaders/lib/albedo.glsl"

#ifdef VERTEX
void main() { Emit(WorldVertex()); }
#else
void main() {
  vec4 albedo = Albedo();
  fragColor = vec4(ToScreen(albedo.rgb), albedo.a);
}
#endif
