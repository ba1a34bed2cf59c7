#pragma once

#include "core/frame_tick/player_loop.hpp"
#include "flow/player_control/player_control_service.hpp"
#include "flow/tools/i_tools_service.hpp"
#include "hair/strands/i_strands_service.hpp"
#include "minigames/path/extension/config/extension_config.hpp"
#include "minigames/path/extension/i_extension_services.hpp"
#include "platform/physics/collider.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/haptics/i_haptic_feedback_service.hpp"

namespace tresses {

/// Casts from the tool in every frame in which it may, and gives the point that it hits a strand.
class HairExtensionStrandSpawnerBase : public IHairExtensionStrandSpawner {
 public:
  void Construct(IToolsService& toolsService, IPlayerLoop& playerLoop, HairExtensionPathConfig& config,
                 IHairExtensionPathService& pathService, IPlayerControlService& playerControlService,
                 IStrandsService& strandsService, IHairExtensionSpawnPointService& spawnPointService,
                 IHapticFeedbackService& hapticFeedbackService, ISfxService& sfxService);

  int spawnedCount() const override { return static_cast<int>(_hairStrands.size()); }
  void DisableHairSpawned() override;
  /// Where the next cast starts and goes. A tool must be held.
  Ray SpawnRay() const;

 protected:
  IPlayerControlService* _playerControlService = nullptr;
  bool _canSpawn = false;

 private:
  /// Starts and stops listening to whatever sets `_canSpawn`.
  virtual void Listen() = 0;
  virtual void StopListening() = 0;
  virtual Ray RayFrom(const SceneObject& tool, Vec3 rayCastOffset) const = 0;
  /// In the editor.
  void ShowRay() const;

  void GameStart();
  void End();
  void Cast();
  void AttachStrand(const HairExtensionSpawnPointView& point, Vec3 hitNormal);

  const HairExtensionStrandSpawnConfig* _config = nullptr;
  IToolsService* _toolsService = nullptr;
  IPlayerLoop* _playerLoop = nullptr;
  IStrandsService* _strandsService = nullptr;
  IHairExtensionSpawnPointService* _spawnPointService = nullptr;
  IHapticFeedbackService* _hapticFeedbackService = nullptr;
  ISfxService* _sfxService = nullptr;
  std::vector<Ref<StrandView>> _hairStrands;
};

/// Casts to the tool's left, during a press that began after the placing did.
class HairExtensionStrandSpawnerHold final : public HairExtensionStrandSpawnerBase {
  void Listen() override;
  void StopListening() override;
  Ray RayFrom(const SceneObject& tool, Vec3 rayCastOffset) const override;
};

/// For a tool on a pivot: casts ahead while the pivot has put it down. It is not bound.
class HairExtensionStrandSpawner final : public HairExtensionStrandSpawnerBase {
  void Listen() override;
  void StopListening() override;
  Ray RayFrom(const SceneObject& tool, Vec3 rayCastOffset) const override;
};

}  // namespace tresses
