#pragma once

#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"

namespace tresses {

class ICameraService;

/// A handle that is dragged by its collider, across the screen at its own depth, on a leash.
class WigMasterMoveNodes final : public Component {
 public:
  /// Where it began, and where it last reached the end of its leash.
  Vec3 startPosRef = kZero, resetPosRef = kZero;
  /// What the leash is tied to.
  Ref<SceneObject> startPt;
  bool offLimit = false;
  /// In the world.
  float minX = -6, maxX = 6, minY = -11, maxY = 8;
  /// Whether the bounds and the leash hold.
  bool useRestriction = false;
  Color defaultColor;
  float camZDistance = 0;
  bool readyForDrag = false;

  void Construct(ICameraService& cameraService) { _cameraService = &cameraService; }

  void Release() { readyForDrag = false; }
  void Hide() { _meshRenderer->SetEnabled(false); }
  void OnLevelReset();
  /// Pulls a node that is still beyond its leash out of the finger's grip, and back.
  void Delay();

  REFLECT(WigMasterMoveNodes, startPosRef, resetPosRef, startPt, offLimit, minX, maxX, minY, maxY,
          useRestriction, defaultColor, camZDistance, readyForDrag, Release, Hide, OnLevelReset, Delay)

 private:
  void OnCreated() override;
  void OnTapped() override;
  void OnFrame() override;
  void DragTo(Vec2 pixel);
  void MeasureDepth() { camZDistance = GameCamera().WorldToScreenPoint(Owner().Position()).z; }
  const Camera& GameCamera() const;
  float LeashLength() const { return glm::distance(Owner().Position(), startPt->Position()); }

  ICameraService* _cameraService = nullptr;
  Ref<Renderer> _meshRenderer;
};

}  // namespace tresses
