#pragma once

#include <cstdint>

#include "platform/core/ambient.hpp"
#include "platform/core/math.hpp"

namespace tresses {

/// The clocks, in seconds. Game time is real time multiplied by the scale. Both advance only with frames.
class Time : public Ambient<Time> {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kLongestFrame = 1.0f / 3;
  /// Absorbs rounding, so that fifty frames of 0.02 s count as a full second.
  static constexpr double kSlack = 1e-5;

  /// Game time since the last frame; the fixed step while one runs.
  static float Delta() { return Get()._inFixedStep ? kFixedStep : Get()._delta; }
  static float RealDelta() { return Get()._realDelta; }
  static double Now() { return Get()._now; }
  static double RealNow() { return Get()._realNow; }
  /// How many frames have begun.
  static int64_t Frame() { return Get()._frame; }

  static float Scale() { return Get()._scale; }
  /// Takes effect with the next frame; 0 stops game time.
  static void SetScale(float scale) { Get()._scale = std::max(scale, 0.0f); }

  void BeginFrame(float realSeconds) {
    _realDelta = realSeconds > 0 ? std::min(realSeconds, kLongestFrame) : 0;
    _delta = _realDelta * _scale;
    _realNow += _realDelta;
    _now += _delta;
    ++_frame;
  }

  /// Whether game time is owed another fixed step. Ask until it is not.
  bool NextFixedStep() {
    _inFixedStep = _fixedNow + kFixedStep <= _now + kSlack;
    if (_inFixedStep) _fixedNow += kFixedStep;
    return _inFixedStep;
  }

 private:
  double _now = 0, _realNow = 0, _fixedNow = 0;
  float _delta = 0, _realDelta = 0, _scale = 1;
  int64_t _frame = 0;
  bool _inFixedStep = false;
};

/// One frame of easing `value` towards `target` at `speed` per second. It never overshoots.
template <class T>
T Approach(const T& value, const T& target, float speed) {
  return Lerp(value, target, Time::Delta() * speed);
}

}  // namespace tresses
