#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.hpp"

namespace tresses {

/// A way that customers walk. Each stretch between two points takes the same time, so their spacing is the
/// pace.
class CustomersPath final : public Component {
 public:
  std::string id;
  std::vector<Ref<SceneObject>> pathPoints;

  /// `progress` runs from 0 to 1.
  Vec3 GetPositionForProgress(float progress) const;
  Quat GetRotationForProgress(float progress) const;

  void Check(const Checker& check) const override;

  REFLECT(CustomersPath, id, pathPoints)
};

}  // namespace tresses
