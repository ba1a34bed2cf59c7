#pragma once

#include "flow/customers/customer_chair.hpp"
#include "flow/customers/customer_view.hpp"

namespace tresses {

/// Brings each stage's customer in, seats her, and sees her out.
class ICustomersService : public Service {
 public:
  Event<> OnCustomerSpawned;
  Event<> OnCustomerSatDown;
  /// Raised while she is still the current customer.
  Event<> OnCustomerWalkOut;
  /// She stands at the desk.
  Event<> OnCustomerReachedStart;
  /// True when she is happy with the result.
  Event<bool> OnCustomerEndReaction;

  virtual Ref<CustomerView> CurrentCustomer() const = 0;
  /// Her double in the before-and-after comparison, until the next spawn.
  virtual Ref<CustomerView> CurrentCustomerCopy() const = 0;
  virtual const Asset<CustomerConfig>& CurrentCustomerConfig() const = 0;
  virtual Ref<CustomersPath> CurrentPath() const = 0;
  virtual Ref<CustomerChair> Chair() const = 0;

  /// These send the customer before her away. No config stands for the current stage's customer.
  virtual void SpawnCustomer(std::string_view id) = 0;
  virtual void SpawnCustomer(Asset<CustomerConfig> config) = 0;
  virtual void SetCustomersPath(std::string_view pathId) = 0;
  virtual CustomerView& SpawnCustomerCopy() = 0;

  /// A reaction that comes too soon after the last is dropped.
  virtual void ShowFaceAnimationSuccess() = 0;
  virtual void ShowFaceAnimationFailure() = 0;
  /// Her eyes hold this for a while, and then wander again.
  virtual void ChangeLookPosition(Vec2 direction) = 0;
  virtual void ChangeLookPosition(Vec3 worldPosition) = 0;
};

}  // namespace tresses
