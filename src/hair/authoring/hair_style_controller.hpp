#pragma once

#include "hair/bezier/bezier_mesh_generator.hpp"
#include "platform/editing/editable.hpp"

namespace tresses {

/// One strand of a pose. Positions and rotations are in the world, and scales are local.
struct HairPoseStrandData {
  Vec3 strandPosition = kZero;
  Quat strandRotation = kNoRotation;
  Vec3 StrandScale = kOne;
  /// Of each anchor.
  std::vector<Vec3> positions;
  std::vector<Quat> rotations;
  std::vector<Vec3> scales;

  REFLECT(HairPoseStrandData, strandPosition, strandRotation, StrandScale, positions, rotations, scales)
};

struct HairStylePose : Config {
  std::vector<HairPoseStrandData> strands;

  REFLECT(HairStylePose, strands)
};

using RibbonList = std::vector<Ref<BezierMeshGenerator>>;

/// The root of a style that is made of strands: it saves and restores their poses, and says when their
/// ribbons need texture coordinates.
class HairStyleController final : public Component, public IEditable {
 public:
  Event<const RibbonList&> OnSetUvs;

  Optional<Asset<HairStylePose>> saveToPose, loadFromPose;
  /// A ribbon drops its colour coordinates when it moves. This gives them back each time.
  bool alwaysUpdateColorUv = false;
  /// Asks for the coordinates once more, when this frame's ribbons are built.
  bool bruteForceUv = false;

  const std::vector<Ref<BezierPathController>>& strandsControllers() const { return _strandsControllers; }

  void SetUvs();
  /// Takes on the strands that were added since it was enabled.
  void ResetController();
  void SaveHairPose();
  /// A pose that lacks a strand or an anchor is refused whole.
  void LoadHairPose();

  REFLECT(HairStyleController, saveToPose, loadFromPose, alwaysUpdateColorUv, bruteForceUv, SetUvs,
          ResetController, SaveHairPose, LoadHairPose)

  /// So that the colours follow the anchors as they are dragged.
  bool RunsWhileEditing() const override { return true; }

 private:
  void OnEnabled() override { WatchStrands(); }
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void GatherStrands();
  void WatchStrands();
  void HandlePathChanged(BezierPathController::Change change);

  std::vector<Ref<BezierPathController>> _strandsControllers;
  RibbonList _strandsMeshGenerators;
};

/// Stands beside a style's controller for exporting its colours.
class HairColor final : public Component {
 public:
  Ref<HairStyleController> _hairStyleController;

  /// A style's colours exist only in its shader, so there is no picture to write, and this says so.
  void SaveTexture();
  /// For authoring: finds the controller.
  void Reset() { _hairStyleController = Owner().Get<HairStyleController>(); }

  REFLECT(HairColor, _hairStyleController, SaveTexture, Reset)
};

}  // namespace tresses
