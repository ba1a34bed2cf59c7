#pragma once

#include "minigames/path/extension/config/rotation_configs.hpp"
#include "minigames/path/extension/paths/spawn_points.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/tween/tweens.hpp"

namespace tresses {

class ICameraService;

/// The plait that the strands are sewn to.
class HairExtensionPathBraidsView final : public Component {
 public:
  Ref<SkinnedMeshRenderer> _meshRenderer;

  void SetMaterial(Asset<Material> material) { _meshRenderer->SetSharedMaterial(std::move(material)); }
  /// Wipes it away.
  void Unravel(float seconds);
  /// For authoring.
  void Reset() { _meshRenderer = Owner().GetInChildren<SkinnedMeshRenderer>(); }

  REFLECT(HairExtensionPathBraidsView, _meshRenderer, Reset)
};

/// The guide hand, which traces the way again and again and keeps its forward axis on the camera.
class HairExtensionHandFollowPath final : public Component {
 public:
  /// The first and last only shape the ends.
  std::vector<Ref<SceneObject>> pathPoints;

  void Construct(ICameraService& cameraService) { _cameraService = &cameraService; }

  /// True shows the hand, and false hides it.
  void DeActivate(bool status);
  void Check(const Checker& check) const override;

  REFLECT(HairExtensionHandFollowPath, pathPoints)

 private:
  void OnCreated() override;
  void OnFrame() override;

  ICameraService* _cameraService = nullptr;
  Tween _tween;
};

/// The root of a path over the seated customer's head.
class HairExtensionPathView final : public Component {
 public:
  std::string id;
  bool moveVertical = false;
  float toolMoveSpeed = 0.1f;  ///< shares of the path a second
  float cameraSpeed = 0.14f;   ///< a factor of `kDegreesPerSpeed`
  Asset<HairExtensionCameraConfig> cameraConfig;
  /// In the order in which the tool passes them. It must have the head on its left.
  std::vector<Ref<HairExtensionSpawnPointView>> spawnPoints;
  Optional<Ref<HairExtensionPathBraidsView>> braid;
  Ref<HairExtensionHandFollowPath> ftue;

  /// For authoring: fills the points and the braid from the objects below.
  void Reset();
  void Check(const Checker& check) const override;

  REFLECT(HairExtensionPathView, id, moveVertical, toolMoveSpeed, cameraSpeed, cameraConfig, spawnPoints,
          braid, ftue, Reset)
};

}  // namespace tresses
