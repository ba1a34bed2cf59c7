// The game's light: a soft key that wraps round forms, shade that is tinted rather than grey, and a rim.
// A plain fragment stage is `fragColor = Finish(Shade(SurfaceAt(...)), 1.0);`. It works in either stage.
#include "shaders/lib/common.glsl"

uniform vec3 _LightDirection;  // towards the light
uniform vec3 _LightColor;
uniform vec3 _SkyColor;
uniform vec3 _GroundColor;

struct Surface {
  vec3 albedo;
  vec3 normal;  // of length 1, as is `view`
  vec3 view;    // towards the camera
  float occlusion;
  vec3 shadowTint;  // what shade and occlusion tend towards
  float wrap;       // how far the key reaches round the far side, 0 to 1
  float gloss;      // the highlight's strength
  float sharpness;  // and its exponent
  float rim;
};

// A matt surface; change what should differ.
Surface SurfaceAt(vec3 position, vec3 normal, vec3 albedo, float occlusion) {
  return Surface(albedo, normalize(normal), normalize(_CameraPosition - position), occlusion,
                 vec3(0.80, 0.60, 0.74), 0.45, 0.03, 16.0, 0.3);
}

// Falls off much like pow(cosine, exponent), at the price of one division.
float Lobe(float cosine, float exponent) {
  float root = 1.0 / (1.0 + 0.3 * exponent * (1.0 - min(cosine, 1.0)));
  root *= root;
  return root * root;
}

vec3 HalfVector(Surface surface) { return normalize(_LightDirection + surface.view); }

float KeyLight(Surface surface) {
  return Saturate((dot(surface.normal, _LightDirection) + surface.wrap) / (1.0 + surface.wrap));
}

vec3 OcclusionTint(Surface surface) {
  vec3 deepest = surface.shadowTint * surface.shadowTint * 0.62;
  return mix(deepest, vec3(1.0), smoothstep(0.0, 0.95, surface.occlusion));
}

vec3 Diffuse(Surface surface) {
  float key = KeyLight(surface);
  vec3 ambient = mix(_GroundColor, _SkyColor, surface.normal.y * 0.5 + 0.5);
  ambient *= mix(surface.shadowTint, vec3(1.0), 0.35 + 0.65 * key);
  float fill = 0.1 * Saturate(dot(surface.normal, 0.7 * (_CameraRight - _CameraForward)));
  return surface.albedo * (ambient + _LightColor * 0.56 * key + fill) * OcclusionTint(surface);
}

vec3 Highlight(Surface surface) {
  float lobe = Lobe(dot(surface.normal, HalfVector(surface)), surface.sharpness);
  return _LightColor * (surface.gloss * lobe * surface.occlusion);
}

// Strongest on the side away from the key, as if from a lamp behind the subject.
vec3 Rim(Surface surface) {
  float edge = 1.0 - Saturate(dot(surface.normal, surface.view));
  float side = 0.3 + Saturate(dot(surface.normal, 0.76 * _CameraRight + 0.61 * _CameraUp + 0.2 * _CameraForward));
  return mix(vec3(1.0, 0.88, 0.85), surface.albedo, 0.3) * (surface.rim * edge * edge * edge * side * surface.occlusion);
}

vec3 Shade(Surface surface) { return Diffuse(surface) + Highlight(surface) + Rim(surface); }

// Polished metal in an imagined room: bright above, warm below, with bands for its windows.
vec3 ShadeMetal(Surface surface) {
  vec3 mirrored = reflect(-surface.view, surface.normal);
  float height = mirrored.y + 0.3 * sin(dot(mirrored, _CameraRight) * 5.0);
  vec3 room = mix(vec3(0.6, 0.36, 0.25), vec3(1.15), smoothstep(-0.5, 0.5, height));
  return surface.albedo * room * (0.55 + 0.45 * surface.occlusion) + Highlight(surface);
}

// The colour for the screen. What is brighter than 0.8 rolls off softly instead of clipping.
vec4 Finish(vec3 light, float alpha) {
  vec3 excess = max(light - 0.8, 0.0);
  return vec4(ToScreen(min(light, 0.8) + excess * inversesqrt(1.0 + 25.0 * excess * excess)), alpha);
}
