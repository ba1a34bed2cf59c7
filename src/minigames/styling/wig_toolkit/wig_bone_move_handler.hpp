#pragma once

#include "minigames/path/extension/i_extension_services.hpp"
#include "minigames/styling/wig_toolkit/wig_views.hpp"

namespace tresses {

struct HairExtensionPathConfig;

class IWigBoneMoveHandler : public Service {
 public:
  virtual Ref<WigView> wigSpawned() const = 0;
};

/// Frees the bones of a wig from each other when the extension game begins. It serves for one game.
class WigBoneMoveHandler final : public IWigBoneMoveHandler {
 public:
  void Construct(HairExtensionPathConfig& config, IHairExtensionPathSpawner& pathSpawner,
                 IHairExtensionPathService& pathService, Container& container);

  Ref<WigView> wigSpawned() const override { return _wigSpawned; }
  /// Without a wig, the game's beginning is let pass.
  void SetWigSpawned(Ref<WigView> wig) { _wigSpawned = wig; }

  /// Hangs all the bones side by side below a new "WigParent".
  void UnChild();
  void End();
  void MoveWigToInitPosition() {}
  void MoveBone(int /*index*/) {}

 private:
  void Begin();

  HairExtensionPathConfig* _config = nullptr;
  IHairExtensionPathSpawner* _pathSpawner = nullptr;
  IHairExtensionPathService* _pathService = nullptr;
  Container* _container = nullptr;
  Ref<SceneObject> _wigParent;
  Ref<WigView> _wigSpawned;
};

}  // namespace tresses
