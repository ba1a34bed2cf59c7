/*
 * Feeds a customer's animator once per frame from three sources: the keys of her current path,
 * triggers that wait for their delay, and the direction of her eyes. Callers only set state, such
 * as the path, a pending trigger or a look target, and the frame handler acts on it; a trigger
 * without delay goes straight to the animator. Initialize must come first, as the other calls use
 * the customer that it finds.
 */
#include "flow/customers/customer_animation_controller.hpp"

#include "flow/customers/i_customers_service.hpp"
#include "platform/animation/animator.hpp"

namespace tresses {
namespace {

const ParameterId kEyeLeftRight = "EyeLeftRight";
const ParameterId kEyeTopBottom = "EyeTopBotom";
const ParameterId kEyeRandom = "EyeRandom";
const ParameterId kSitRotation = "Body_Sit_Rotation";

/// The eyes start to wander once their squared distance from the middle is below this.
constexpr float kCentredEyes = 0.1f;

/// Room made when a customer is made, so that starting a path or delaying a trigger later allocates nothing.
constexpr size_t kPathIdRoom = 48;
constexpr size_t kPendingTriggersRoom = 8;

}  // namespace

REGISTER_TYPE(CustomerAnimationController);

void CustomerAnimationController::Initialize(const ICustomersService& customersService) {
  _customer = Owner().Require<CustomerView>();
  _customerConfig = customersService.CurrentCustomerConfig();
  // Cleared so that SetEyesDirectionToRandom below does not return early, and resets the look
  // target even if the eyes were already wandering.
  _isLookingRandom = false;
  _pendingTriggers.clear();
  _pendingTriggers.reserve(kPendingTriggersRoom);
  _currentPathId.reserve(kPathIdRoom);
  SetEyesDirectionToRandom();
}

void CustomerAnimationController::UpdateAnimationPath(std::string_view pathId) {
  _currentPathId = pathId;
  // Back to exactly 0, which lets FirePathTrigger recognise the first frame and fire a key timed
  // at 0.
  _animationTimer = 0;
}

void CustomerAnimationController::FireCustomTrigger(std::string_view triggerId, float delay) {
  // A negative delay matches neither branch, so that trigger is dropped.
  if (delay == 0) {
    _customer->animatorCached->SetTrigger(triggerId);
  } else if (delay > 0) {
    _pendingTriggers.push_back({triggerId, delay});
  }
}

void CustomerAnimationController::ActivateAnimationKey(const CustomerAnimationKey& key) {
  FireCustomTrigger(key.triggerId, 0);
}

void CustomerAnimationController::SetLookDirection(Vec2 direction) {
  _targetLookDirection = direction;
  _isLookingRandom = false;
}

void CustomerAnimationController::SetEyesDirectionToRandom() {
  if (_isLookingRandom) return;
  _isLookingRandom = true;
  _targetLookDirection = Vec2(0);
}

void CustomerAnimationController::SetLookAtCamera(bool lookAtCamera) {
  _customer->animatorCached->SetBool(kSitRotation, lookAtCamera);
}

void CustomerAnimationController::OnFrame() {
  if (!_customer) return;
  FirePathTrigger();
  FirePendingTriggers();
  MoveEyes();
}

void CustomerAnimationController::FirePathTrigger() {
  const float before = std::exchange(_animationTimer, _animationTimer + Time::Delta());
  if (_currentPathId.empty()) return;
  for (const CustomerAnimationKey& key : _customerConfig->animationConfig->animationKeys) {
    // A key that lies exactly between two frames belongs to the first.
    const bool ahead = before < key.triggerTime || (before == 0 && key.triggerTime == 0);
    // Each key fires in the one frame that crosses its time. For a key at 0.5, a frame from 0.48
    // to 0.52 fires it; the next starts at 0.52 and does not.
    if (ahead && key.triggerTime <= _animationTimer && key.pathId == _currentPathId) {
      return ActivateAnimationKey(key);
    }
  }
}

void CustomerAnimationController::FirePendingTriggers() {
  for (PendingTrigger& pending : _pendingTriggers) {
    pending.timer -= Time::Delta();
    if (pending.timer <= 0) _customer->animatorCached->SetTrigger(pending.triggerId);
  }
  // Removal waits until the loop is over, and uses the same test as the firing, so each trigger
  // fires once and leaves the list in the same frame.
  std::erase_if(_pendingTriggers, [](const PendingTrigger& pending) { return pending.timer <= 0; });
}

void CustomerAnimationController::MoveEyes() {
  _currentLookDirection = Approach(_currentLookDirection, _targetLookDirection, _lookLerpSpeed);
  Animator& animator = *_customer->animatorCached;
  animator.SetFloat(kEyeLeftRight, _currentLookDirection.x);
  animator.SetFloat(kEyeTopBottom, _currentLookDirection.y);
  // Wandering starts only after the eyes have eased back towards the middle: at (0.4, 0) the
  // square is 0.16 and they wait, at (0.3, 0) it is 0.09 and they may start.
  animator.SetBool(kEyeRandom, _isLookingRandom && SqrLength(_currentLookDirection) < kCentredEyes);
}

}  // namespace tresses
