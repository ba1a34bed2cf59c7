#pragma once

#include "minigames/path/ktip/layout/ktip_points.hpp"
#include "minigames/styling/wig_toolkit/wig_positions_config.hpp"

namespace tresses {

/// One group to be generated.
struct KTipPointInfo {
  EKTipIndex cameraIndex = EKTipIndex::Index1;
  EKTipIndex colorIndex = EKTipIndex::Index1;
  /// Its first and last stored position.
  Vec2 pointRange{0};

  REFLECT(KTipPointInfo, cameraIndex, colorIndex, pointRange)
};

/// For authoring: generates a layout along stored positions.
class KTipHairPointCreator final : public Component {
 public:
  Asset<WigPositionsConfig> _positionConfig;
  /// How many points go between two stored positions.
  float hairCount = 0;
  std::vector<KTipPointInfo> _pointInfos;

  /// Replaces the layout made before by a new root object, "KTip Points", which has no markers yet.
  void CreatePoints();
  void DestroyPoints();
  /// The one made last.
  Ref<KTipPointList> Layout() const { return _layout; }

  void Check(const Checker& check) const override;

  REFLECT(KTipHairPointCreator, _positionConfig, hairCount, _pointInfos, CreatePoints, DestroyPoints)

 private:
  void CreateGroup(const KTipPointInfo& info);
  void CreatePoint(const Pose& pose);
  Pose Stored(int index) const;

  Ref<KTipPointList> _layout;
};

}  // namespace tresses
