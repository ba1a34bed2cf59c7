// Hair: the locks of a style, and ribbons made at run time. art/models/hair/README.md lists the properties.
// Hair fills much of the screen, so colour and light are worked out at the vertices. What is left for each
// pixel is one look at the streaks and two highlights.
#include "shaders/lib/lighting.glsl"
#include "shaders/lib/vertex.glsl"

centroid VARYING vec3 vBody;     // the lit colour
centroid VARYING vec3 vGroove;   // the same at the edge of a lock
centroid VARYING vec3 vGlint;    // of the sharp highlight
centroid VARYING vec3 vSheen;    // of the broad one
centroid VARYING vec2 vSlant;    // how far the fibres are from mirroring the light, and what a tilt adds to that
centroid VARYING vec3 vKept;     // hair is drawn where none is negative: by the wipe, the cutter and the break
centroid VARYING float vInside;  // what the light is multiplied by on back faces

uniform float _RevealObject = 1;

// From 1 at `start` to 0 at `end`. GLSL leaves a smoothstep that runs backwards undefined.
float Fading(float start, float end, float x) { return 1.0 - smoothstep(start, end, x); }

#ifdef VERTEX
#include "shaders/hair/dye.glsl"
#include "shaders/hair/motion.glsl"

uniform float _SwitchDir = 0;
uniform sampler2D _CUT_TEX = "pictures/hair/uncut.png";
uniform float _CutProgression = 0;

float Random(float seed) { return fract(sin(seed * 127.1) * 437.585); }

// A ribbon stands for a lock of oval section: its two edges move to where the camera would see that lock's
// outline, and their normals lean apart. `halfWidth` is negative on the left edge.
Vertex AsLock(Vertex world, float halfWidth) {
  const float kThickness = 0.5;  // as a share of the width
  vec3 side = Direction(cross(world.normal, world.tangent));
  vec3 spine = world.position - side * halfWidth;
  vec3 across = Direction(cross(_CameraPosition - spine, world.tangent));
  float wide = dot(across, side), thick = dot(across, world.normal) * kThickness;
  vec3 outline = (side * wide + world.normal * thick * kThickness) / max(length(vec2(wide, thick)), 0.001);
  vec3 facing = Direction(world.normal * wide - side * thick);
  return Vertex(spine + outline * halfWidth, Direction(facing + across * sign(halfWidth) * 0.45), world.tangent);
}

// In place of baked occlusion: a lock is in shade at its root, and at its left edge, which lies under its neighbour.
float LockOpenness() { return (aTangent.w < 0.0 ? 0.4 : 1.0) * mix(0.6, 1.0, Fading(0.85, 1.0, aUv0.y)); }

// A tube has no tangents. It is taken to hang, and is lit on the side that is seen.
Vertex AsHanging(Vertex world) {
  vec3 normal = faceforward(world.normal, world.position - _CameraPosition, world.normal);
  vec3 hanging = vec3(0, -1, 0) + 0.5 * (world.position - _CenterPos.xyz);
  return Vertex(world.position, normal, Direction(hanging - normal * dot(hanging, normal)));
}

// A tube's u runs round it from the middle of its underside, and its v from the root. It is in shade underneath,
// and where it comes out of the hair.
float TubeOpenness() { return mix(0.3, 0.95, Fading(0.12, 0.34, abs(aUv0.x - 0.5))) * mix(0.6, 1.0, smoothstep(0.0, 0.3, aUv0.y)); }

// Lit as if it waved a little, since what hangs dead straight never catches the light.
Vertex Rippled(Vertex world) {
  float wave = 0.2 + 0.2 * sin((world.position.y - _CenterPos.y) * 26.0 + 3.6);
  return Vertex(world.position, Direction(world.normal - world.tangent * wave),
                Direction(world.tangent + world.normal * wave));
}

// Matches what a long style has in uv1, and near its root the lifted style that it hangs from.
vec2 RibbonPlace(vec3 fromHead, float v) {
  float yaw = atan(dot(fromHead, _Right.xyz), dot(fromHead, cross(_Right.xyz, vec3(0, 1, 0))));
  float grown = Saturate((0.13 - fromHead.y) / 0.63) * mix(0.35, 1.0, Fading(0.55, 1.0, v));
  return vec2(fract(yaw / 6.28319), 1.0 - grown);
}

// As the wipe climbs the head it smooths the hair down before it, or its edge would stand off like a brim.
Vertex Smoothed(Vertex local, float aboveEdge) {
  vec3 fromCranium = local.position - vec3(0, 0.024, -0.008);
  float excess = max(1.0 - 0.167 / length(fromCranium), 0.0);
  float pressed = Fading(0.0, 0.3, aboveEdge) * smoothstep(-0.1, 0.02, local.position.y);
  pressed *= Fading(0.6, 0.85, _RevealObject) * (1.0 - _SwitchDir);
  local.position -= fromCranium * excess * pressed * 0.8;  // never quite flat, so layers keep their order
  return local;
}

float KeptByCutter() {
  float mask = textureLod(_CUT_TEX, gl_Position.xy / gl_Position.w * 0.5 + 0.5, 0.0).r;
  return max(0.9 - mask - _CutProgression, 0.01 - mask);
}

void Light(Vertex world, Dye dye, float lock, float open) {
  Surface surface = SurfaceAt(world.position, world.normal, dye.body, 0.2 + 0.85 * open);
  // Shade deepens the hair's own hue: pale hair would look dirty in grey, and dark hair needs no darkening.
  float peak = max(dye.body.r, max(dye.body.g, dye.body.b));
  vec3 hue = dye.body / max(peak, 0.001);
  surface.shadowTint = mix(vec3(0.86, 0.6, 0.7), hue, 0.4);
  surface.rim = (0.15 + 0.25 * peak) * open;
  vec3 diffuse = Diffuse(surface) * mix(0.62, 1.06, smoothstep(0.1, 0.45, open));
  vBody = diffuse + Rim(surface);
  vGroove = diffuse * surface.shadowTint * 0.74;

  // Nearer the middle than the key light, so that the glint rings the whole head.
  vec3 halfway = normalize(normalize(_LightDirection * vec3(0.7, 0.9, 1)) + surface.view);
  float facing = dot(surface.normal, halfway);
  vSlant = vec2(dot(world.tangent, halfway) + facing * (-0.05 + 0.05 * lock), facing);
  vec3 light = _LightColor * smoothstep(-0.15, 0.55, dot(surface.normal, _LightDirection));
  light *= smoothstep(0.25, 0.9, open);
  vGlint = light * mix(dye.shine, hue, 0.2) * (0.42 + 0.4 * peak);
  vSheen = light * (dye.body * (0.5 - 0.36 * peak) + dye.shine * 0.05);
}

void main() {
  bool ribbon = aOcclusion > 0.998;  // no part of a style is baked quite open
  bool oval = ribbon && abs(aTangent.w) < 1.0;
  bool tube = ribbon && !oval;
  float v = tube ? 1.0 - aUv0.y : aUv0.y;  // 1 at the root
  // A single lock is always wiped towards its root: its tip alone would hang in the air.
  float aboveEdge = mix(v, 1.0 - v, ribbon ? 0.0 : _SwitchDir) - (1.0 - _RevealObject);
  Vertex world = ToWorld(Smoothed(LocalVertex(), aboveEdge));
  // WebGL has no ?: for structures.
  if (oval) world = Rippled(AsLock(WorldVertex(), aTangent.w));
  else if (tube) world = Rippled(AsHanging(WorldVertex()));
  vec3 fromHead = world.position - _CenterPos.xyz;
  vec2 place = ribbon ? RibbonPlace(fromHead, v) : aUv1;
  float lock = ribbon ? 0.5 : Random(place.x);

  float loose = Loose(lock, 1.0 - v);
  world.position += Sway(fromHead, _Time) + Fall(fromHead, lock) * loose;
  Emit(world);
  // The top of a tube is one lock, and so takes one column of the streaks.
  if (tube) vUv = vec2(0.5 + (aUv0.x - 0.5) / 3.0, v);

  // Three strands to a lock, numbered by the golden ratio so that highlights spread evenly.
  float strand = fract(0.618 * floor(vUv.x * 15.0 + 0.01) + 0.2 * lock);
  float open = oval ? LockOpenness() : tube ? TubeOpenness() : aOcclusion;
  Light(world, DyeAt(Place(place.x, 1.0 - place.y, strand), aColor, _Time), lock, open);
  vKept = vec3(aboveEdge, KeptByCutter(), loose);
  vInside = ribbon ? 1.0 : 0.9;
}

#else
uniform sampler2D _MainTex = "pictures/hair/streaks.png";
uniform float _Opacity = 1;

const float kColumns = 5.0;
// A style is switched off at a reveal of 0.05, and until then its cap must outlast the ragged edge of the wipe.
const float kRaggedness = 0.05;

float Ridge(float position) { return abs(fract(position) * 2.0 - 1.0); }

bool IsGone(float edge, float fibre) {
  float ragged = min(1.0 - _RevealObject, kRaggedness) * (0.05 + 0.65 * edge * edge + 0.3 * (1.0 - fibre));
  bool torn = vKept.z * (1.0 - vKept.z) > 0.001;  // stretched between a stub and what fell from it
  return vKept.x < ragged || vKept.y < 0.0 || torn || Ridge(vUv.x * kColumns * 6.0) >= _Opacity * 1.001;
}

void main() {
  vec3 streaks = texture(_MainTex, vUv).rgb;
  float fibre = Saturate(streaks.g * 5.0 - 4.0);
  float edge = Ridge(vUv.x * kColumns);
  if (IsGone(edge, fibre)) discard;

  float crest = Fading(0.5, 1.0, edge);
  float tilt = (fibre - 0.5) * 0.2 - 0.07 * edge * edge;
  float sharp = vSlant.x + vSlant.y * tilt, broad = vSlant.x + vSlant.y * (1.4 * tilt + 0.3);
  vec3 gloss = vGlint * Lobe(1.0 - sharp * sharp, 150.0) * (0.35 + fibre) + vSheen * Lobe(1.0 - broad * broad, 34.0);
  vec3 outside = mix(vGroove, vBody + gloss, crest), inside = mix(vGroove, vBody, crest * 0.7) * vInside;
  fragColor = Finish((gl_FrontFacing || vInside > 0.99 ? outside : inside) * streaks * sqrt(streaks), 1.0);
}
#endif
