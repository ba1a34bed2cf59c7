#pragma once

#include "minigames/styling/wig_master/pulling/pulled_strands.hpp"
#include "platform/render/camera.hpp"

namespace tresses {

class ICameraService;

/// Stands beside a roller's collider, whose object has the tag "wigMasterNode".
class PullNode final : public Component {
 public:
  Ref<PulledStrands> followPath;

  void ActivateNode() { followPath->readyForDrag = true; }

  REFLECT(PullNode, followPath, ActivateNode)
};

/// Hands the roller that a touch lands on to the finger.
class RayCaster final : public Component {
 public:
  /// None stands for the game's camera.
  Optional<Ref<Camera>> mainCam;
  LayerMask layerMask = LayerMask::All();

  void Construct(IPlayerControlService& playerControl, ICameraService& camera);

  /// Call it before the group listens to drags, so that the group knows of the grab when it hears of the
  /// touch.
  void Init();
  void UnSubscribe();

  REFLECT(RayCaster, mainCam, layerMask)

 private:
  void OnDragStarted();

  IPlayerControlService* playerControlService = nullptr;
  ICameraService* cameraService = nullptr;
};

}  // namespace tresses
