// A mirror as a picture book draws one: sky colours from the vertices, and streaks that slide as the camera moves.
// uv0 is in metres from the middle of the glass.
#include "shaders/lib/vertex.glsl"

VARYING float vAcrossStreaks;

#ifdef VERTEX
void main() {
  Vertex world = WorldVertex();
  Emit(world);
  vColor.rgb = ToScreen(aColor.rgb);
  float sideways = dot(normalize(_CameraPosition - world.position), cross(vec3(0, 1, 0), world.normal));
  vAcrossStreaks = dot(aUv0.xy, vec2(0.8, 0.6)) - 0.3 * sideways;
}
#else
uniform float _Streaks = 0.36;  // how near to white they come

float Streak(float centre, float halfWidth) {
  return Saturate((halfWidth - abs(vAcrossStreaks - centre)) * 160.0);
}

void main() {
  float streaks = Streak(0.4, 0.072) + Streak(0.26, 0.02) + Streak(-0.42, 0.052);
  fragColor = vec4(mix(vColor.rgb, vec3(1.0), _Streaks * streaks), 1.0);
}
#endif
