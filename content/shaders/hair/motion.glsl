// How hair moves: swaying on the head, and falling once it is cut. All in world space.

uniform vec4 _CenterPos = [0, 1.25, 0, 0];  // of the head; until the game says otherwise, a seated one
uniform vec4 _Right = [1, 0, 0, 0];
uniform float _AnimateHair = 0;
uniform float _MoveDir = 0;

uniform float _IsFalling = 0;
uniform float _FallAmount = 0;
const int kMostCutoffPoints = 50;
uniform float _CutoffPoints[kMostCutoffPoints];  // shares of a lock's length that stay on the head
uniform float _cutoffPointsAmount = 0;

// The scissors raise _FallAmount by 0.02 a second.
const float kSecondsOfFullFall = 50.0;
const float kGravity = 4.0;  // hair drifts down

// Ripples run down from the ears. They vary smoothly from place to place, so locks keep out of each other.
vec3 Sway(vec3 fromHead, float seconds) {
  float hang = clamp((-0.02 - fromHead.y) / 0.45, 0.0, 1.0);
  float phase = seconds * 6.5 + fromHead.y * 10.0 + dot(fromHead, _Right.xyz) * 3.0;
  vec3 outwards = fromHead * vec3(1, 0, 1);
  vec3 ripple = _Right.xyz * 0.03 * sin(phase) + outwards * 0.09 * (1.0 + sin(phase * 0.8 + 1.0));
  return (ripple * _AnimateHair - _Right.xyz * _MoveDir * 0.12) * hang * (0.5 + 0.5 * hang);
}

// 1 for what has come loose, 0 for what is still on the head.
float Loose(float lock, float fromRoot) {
  if (_cutoffPointsAmount < 1.0) return _IsFalling;
  int index = int(lock * min(_cutoffPointsAmount, float(kMostCutoffPoints)));
  return _IsFalling * step(_CutoffPoints[index], fromRoot);
}

vec3 Fall(vec3 fromHead, float lock) {
  float seconds = min(_FallAmount * kSecondsOfFullFall, 2.0);
  vec3 drift = fromHead * vec3(1, 0, 1) * seconds * (0.4 + 0.6 * lock);
  return drift - vec3(0, 0.5 * kGravity * (0.8 + 0.4 * lock) * seconds * seconds, 0);
}
