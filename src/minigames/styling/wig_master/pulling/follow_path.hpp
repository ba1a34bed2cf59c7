#pragma once

#include "hair/bezier/bezier_mesh_generator.hpp"
#include "minigames/styling/wig_master/pulling/pulled_strands.hpp"
#include "platform/render/camera.hpp"

namespace tresses {

/// A single ribbon that is pulled as a group is, in any scene and at any time. Its length moves by a fixed
/// step for each frame of dragging.
class FollowPath final : public PulledStrands {
 public:
  Optional<Ref<SceneObject>> anchorEnd;
  Optional<Ref<Camera>> mainCam;
  LayerMask layerMask = LayerMask::All();
  float currPercentDrawn = 0.1f;
  /// For this many seconds more, the ribbon and the roller are held at `currPercentDrawn`.
  float retractTimer = 0;

  void Construct(IPlayerControlService& playerControl) { playerControlService = &playerControl; }

  /// Draws the ribbon as far as the `Point` that was hit, and moves `anchorEnd` towards that.
  void CalculatePercentageDrawn(const CastHit& hit);

  void Check(const Checker& check) const override;

  REFLECT_DERIVED(FollowPath, PulledStrands, anchorEnd, mainCam, layerMask, currPercentDrawn, retractTimer)

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDragStarted(Vec3 vector) override { prevPos = vector; }
  void OnDrag(Vec3 delta) override;
  void OnDragEnd() override;

  void AdjustNodePosition() { MoveRollerTo(_generator->PrecentDrawn * static_cast<float>(totalPoints)); }
  void Stretch(float step);
  void UpdateWidth(float target);

  Ref<BezierMeshGenerator> _generator;
  Ref<BezierPathController> _controller;
  bool isPullingUp = false;
  Vec3 currPos = kZero;
};

}  // namespace tresses
