#include "platform/scene/component.hpp"

namespace tresses {

/// Spins its object in the plane of the screen.
class RotateUIView final : public Component {
 public:
  float rotateSpeed = 120;  ///< degrees per second

  REFLECT(RotateUIView, rotateSpeed)

 private:
  void OnFrame() override { Owner().Rotate(kForward * rotateSpeed * Time::Delta()); }
};

REGISTER_TYPE(RotateUIView);

}  // namespace tresses
