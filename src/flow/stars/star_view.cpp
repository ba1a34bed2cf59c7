/*
 * Runs one star from its wait to its arrival on a single timer, which `Initialize` sets below zero
 * and `OnFrame` advances. The timer drives the size, the flight and two events, one raised just
 * past 0 and one at 1.
 */
#include "flow/stars/star_view.hpp"

#include "flow/stars/stars_config.hpp"
#include "platform/host/application.hpp"

namespace tresses {

REGISTER_TYPE(StarView);

void StarView::Initialize(const StarsConfig& config, int index, bool isPositive) {
  _config = &config;
  _isPositive = isPositive;
  const auto place = static_cast<float>(index);
  // Centres the row on the middle star: places 0, 1 and 2 are shifted by -1, 0 and +1 offsets.
  _startingPosition = Vec3(config.spawnPosition * Screen::Size(), 0) +
                      kRight * config.spawnPositionOffsetPerStar * (place - 1);
  _targetPosition = Vec3(config.flyToPosition * Screen::Size(), 0);
  _image->picture = isPositive ? _starActive : _starInactive;
  // With the default delays, place 2 starts at -(2 + 0.33 * 2) = -2.66.
  _flyTimer = -(config.animationDelay + config.animationPerStarDelay * place);
  Owner().SetPosition(_startingPosition);
  Owner().SetLocalScale(kZero);
}

void StarView::OnFrame() {
  if (!_config) return;
  _flyTimer += Time::Delta() * _config->animationSpeed;
  if (_flyTimer > 0 && !std::exchange(_appeared, true)) OnStarAppeared.Raise(*this);
  const Vec3 scale = _flyTimer < _config->scaleDownTimeStamp ? kOne : kZero;
  Owner().SetLocalScale(Approach(Owner().LocalScale(), scale, _config->scaleLerpSpeed));
  if (_flyTimer >= 1 && !std::exchange(_arrived, true)) OnStarArrived.Raise(*this);
  if (_isPositive) Fly();
}

void StarView::Fly() {
  // Clamping holds the star at its start while the timer is negative. The unclamped blend below
  // lets the curve overshoot the target.
  const float progress = _config->flyAnimation.Evaluate(Clamp01(_flyTimer));
  Owner().SetPosition(LerpUnclamped(_startingPosition, _targetPosition, progress));
  Owner().SetLocalRotation(AngleAxis(progress * _config->spinAmount, kForward));
}

}  // namespace tresses
