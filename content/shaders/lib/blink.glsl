// For things that wait to be worked on.

uniform float _ShouldBlink = 0;
uniform float _BlinkingColorIndex = 0;

// White beats while it asks for attention; green stays lit once it is content.
vec3 Blinking(vec3 color, float seconds) {
  float content = step(0.5, _BlinkingColorIndex);
  float strength = mix(content, 0.6 + 0.4 * cos(seconds * 7.0), _ShouldBlink);
  return mix(color, mix(vec3(1), vec3(0.2, 0.85, 0.15), content), mix(0.6, 0.8, content) * strength);
}
