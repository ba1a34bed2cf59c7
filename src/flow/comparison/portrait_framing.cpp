#include "flow/comparison/comparison_service.hpp"
#include "flow/customers/i_customers_service.hpp"

namespace tresses {

/// Keeps a turntable's pivot at a customer's eye level, so that the two pictures are framed alike whether she
/// stands, jumps for joy or has stayed in the chair.
class PortraitFraming final : public Component {
 public:
  bool filmsCopy = false;
  float followSpeed = 4;  ///< per second

  void Construct(ICustomersService& customersService, IComparisonService& comparisonService) {
    comparisonService.OnComparisonStarted.Add(this, [this, customers = &customersService] {
      _model = filmsCopy ? customers->CurrentCustomerCopy() : customers->CurrentCustomer();
      Owner().SetPosition(Target());
    });
    comparisonService.OnComparisonEnded.Add(this, [this] { _model = nullptr; });
  }

  REFLECT(PortraitFraming, filmsCopy, followSpeed)

 private:
  void OnLateFrame() override {
    if (_model) Owner().SetPosition(Approach(Owner().Position(), Target(), followSpeed));
  }

  Vec3 Target() const {
    const Vec3 feet = _model->Owner().Position();
    return {feet.x, _model->eyesCenterTransform->Position().y, feet.z};
  }

  Ref<CustomerView> _model;
};

REGISTER_TYPE(PortraitFraming);

}  // namespace tresses
