#pragma once

#include "flow/customers/customer_animation_controller.hpp"
#include "flow/customers/customer_phone_view.hpp"
#include "flow/customers/customers_path.hpp"

namespace tresses {

class Animator;

/// The root of a customer. It walks her along a path, and leaves her alone once that has ended.
class CustomerView final : public Component {
 public:
  Event<const CustomersPath&> OnPathEndReached;

  Ref<SceneObject> transformCached;
  /// Between the eyes.
  Ref<SceneObject> eyesCenterTransform;
  Ref<Animator> animatorCached;
  Ref<CustomerAnimationController> animationController;
  Optional<Ref<CustomerPhoneView>> customerPhone;

  /// Starts from the first point, at `pathProgressSpeed` points a second.
  void SetPath(CustomersPath& path, float pathProgressSpeed);

  REFLECT(CustomerView, transformCached, eyesCenterTransform, animatorCached, animationController,
          customerPhone)

 private:
  void OnFrame() override;
  void StandOnPath();

  Ref<CustomersPath> _currentPath;
  float _currentPathProgress = 0;  ///< from 0 to 1
  float _currentPathMoveSpeed = 0;
  bool _pathEnded = false;
};

}  // namespace tresses
