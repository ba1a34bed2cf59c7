/*
 * Runs timed interpolations frame by frame. A derived class stores its end points and calls
 * `Begin`; from then on `OnFrame` hands the progress to the virtual `Apply`, and calls the
 * completion callback once 1 has been shown.
 */
#include "services/motion/interpolators.hpp"

namespace tresses {

REGISTER_TYPE(LerpObjectPositionBehavior);
REGISTER_TYPE(LerpObjectPosition);
REGISTER_TYPE(LerpObjectRotation);
REGISTER_TYPE(LerpObjectLocalRotation);
REGISTER_TYPE(LerpFloatValue);

void Interpolator::Begin(float duration, Callback complete) {
  _toLerp = true;
  _lerpSpeed = duration;
  _lerpTime = 0;
  _lerpComplete = std::move(complete);
  ++_starts;
}

void Interpolator::OnFrame() {
  if (!_toLerp) return;
  const int starts = _starts;
  Guard([&] { Apply(Clamp01(_lerpTime)); });
  // `Apply` may run a callback that begins another interpolation. Going on would advance the new
  // one before its start was shown.
  if (_starts != starts) return;

  if (_lerpTime < 1) {
    // With 0.5 seconds and frames of 0.1, each frame adds 0.2. A duration of 0 or less goes from 0
    // to 1 in one step.
    _lerpTime += _lerpSpeed > 0 ? Time::Delta() / _lerpSpeed : 1;
    return;
  }
  _toLerp = false;
  _lerpTime = 0;
  // The state is reset before the call, so the callback can begin the next interpolation without
  // having it wiped.
  if (const Callback complete = std::exchange(_lerpComplete, nullptr)) complete();
}

void LerpObjectPositionBehavior::LerpObject(SceneObject& object, Vec3 finalPos, float duration,
                                            Callback complete) {
  _currentObject = object;
  _initPos = object.Position();
  _finalPos = finalPos;
  Begin(duration, std::move(complete));
}

void LerpObjectPositionBehavior::Apply(float t) {
  if (_currentObject) _currentObject->SetPosition(Lerp(_initPos, _finalPos, t));
}

void LerpFloatValue::LerpValue(float startValue, float finalValue, float duration,
                               std::function<void(float)> onValueChanged, Callback complete) {
  _startValue = startValue;
  _finalValue = finalValue;
  _onValueChanged = std::move(onValueChanged);
  Begin(duration, std::move(complete));
}

void LerpFloatValue::Apply(float t) {
  if (_onValueChanged) _onValueChanged(Lerp(_startValue, _finalValue, t));
}

void LerpFloatValue::OnFrame() {
  if (lerpIndex == 0) Interpolator::OnFrame();
}

}  // namespace tresses
