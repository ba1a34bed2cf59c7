// What both stages of any shader may use.

uniform vec3 _CameraPosition;
uniform vec3 _CameraRight;
uniform vec3 _CameraUp;
uniform vec3 _CameraForward;
uniform vec2 _ScreenSize;  // pixels of the camera's target
uniform float _Time;       // seconds of game time; it starts over each hour

// Declares a value that goes from the vertex stage to the fragment stage, in one line for both.
#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 fragColor;  // sRGB: see ToScreen
#endif

float Saturate(float value) { return clamp(value, 0.0, 1.0); }

// Pictures and the screen are sRGB, and shading is linear. These two follow the standard's curves to within
// a few steps of a byte, without the powers that would cost a software rasteriser dear.
vec3 ToLinear(vec3 color) { return color * (color * (color * 0.305306 + 0.682171) + 0.012523); }

vec3 ToScreen(vec3 light) {
  light = clamp(light, 0.0, 1.0);
  return 1.1451 * sqrt(light) - 0.1451 * light;
}

vec4 LinearTexture(sampler2D picture, vec2 uv) {
  vec4 texel = texture(picture, uv);
  return vec4(ToLinear(texel.rgb), texel.a);
}
