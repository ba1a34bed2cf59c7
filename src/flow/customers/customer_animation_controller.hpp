#pragma once

#include <string>
#include <vector>

#include "flow/customers/customer_config.hpp"
#include "platform/animation/parameters.hpp"

namespace tresses {

class ICustomersService;

/// Drives a customer's animator: triggers along her path or after a delay, and where her eyes look.
class CustomerAnimationController final : public Component {
 public:
  void Initialize(const ICustomersService& customersService);

  /// Starts the clock of that path's animation keys.
  void UpdateAnimationPath(std::string_view pathId);
  /// A `delay` of 0 fires inside the call.
  void FireCustomTrigger(std::string_view triggerId, float delay);
  void ActivateAnimationKey(const CustomerAnimationKey& key);

  /// Each axis runs from -1 to 1.
  void SetLookDirection(Vec2 direction);
  void SetEyesDirectionToRandom();
  /// Whether her seated body turns to the camera.
  void SetLookAtCamera(bool lookAtCamera);

  REFLECT(CustomerAnimationController)

 private:
  struct PendingTrigger {
    ParameterId triggerId;
    float timer;  ///< seconds left
  };

  static constexpr float _lookLerpSpeed = 8;

  void OnFrame() override;
  void FirePathTrigger();
  void FirePendingTriggers();
  void MoveEyes();

  Ref<CustomerView> _customer;
  Asset<CustomerConfig> _customerConfig;
  float _animationTimer = 0;  ///< seconds since the path was started
  std::string _currentPathId;
  bool _isLookingRandom = false;
  Vec2 _currentLookDirection{0}, _targetLookDirection{0};
  std::vector<PendingTrigger> _pendingTriggers;
};

}  // namespace tresses
