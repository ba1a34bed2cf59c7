/*
 * Declares the strand-placing game in its two roles: the service that the path, tool and camera
 * code listen to, and the gameplay state that is begun and ended from outside. Begin and End frame
 * the whole state, while StartPlacing and StopPlacing frame the shorter time in which a tool
 * exists. Progress is not stored here but worked out from the strand spawner and the point service
 * when it is needed.
 */
#pragma once

#include "flow/customers/i_customers_service.hpp"
#include "flow/gameplay_states/gameplay_state.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/player_control/player_control_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "flow/tools/i_tools_service.hpp"
#include "minigames/path/extension/config/extension_config.hpp"
#include "minigames/path/extension/i_extension_services.hpp"
#include "services/announcements/i_announcements_service.hpp"

namespace tresses {

class HairExtensionPivotView;
class HairStyleSelectButton;

// The handlers it adds in Begin and StartPlacing are removed in End, so each state starts with a
// fresh set.
class HairExtensionPathService final : public IHairExtensionPathService, public IGameplayState {
 public:
  void Construct(HairExtensionPathConfig& config, IHairExtensionPathSpawner& pathSpawner,
                 IStagesService& stagesService, IToolsService& toolsService,
                 IGameplayStatesService& gameplayStatesService, IStarsService& starsService,
                 IHairExtensionStrandSpawner& strandSpawner,
                 IHairExtensionSpawnPointService& spawnPointService,
                 IHairExtensionCameraHandler& cameraHandler, ICustomersService& customersService,
                 IAnnouncementsService& announcementsService, IPlayerControlService& playerControlService);

  void Begin() override;
  void End() override;

  void GamePlayEnd() override;
  void GameStart() override;
  void ToggleFtue(bool status) override;
  // Empty until SpawnBezierPath has run; likewise the pivot rotation below until SpawnPivotView
  // has.
  Ref<HairExtensionBezierPathView> BezierPathView() const override { return _bezierPathView; }
  Ref<HairExtensionPivotRotation> toolPivotRotation() const override { return _toolPivotRotation; }

  // For a steered tool; the held one needs none of these.
  void SpawnPivotView();
  // Called by SpawnPivotView. It picks the speeds by the final hairstyle, whereas the pivot itself
  // is picked by the path's id.
  void AssingPivotSpeeds();
  void SpawnBezierPath();
  void ActivateFtue() { ToggleFtue(true); }

 private:
  void OnLengthSelected(HairStyleSelectButton& button, bool isDisabled);
  void StartPlacing();
  void StopPlacing();
  void DisableFtue();
  void CheckPassThreshold();
  // Ends the placing at the path's last point if enough of the others have a strand.
  void AutoComplete(int spawnPointId);
  void WinAndRate();
  /// Of the points that have a strand.
  float Share() const;

  // Set in `Construct` and not owned. The config is not const because the choices for the stage
  // are written into it.
  HairExtensionPathConfig* _config = nullptr;
  IHairExtensionPathSpawner* _pathSpawner = nullptr;
  IHairExtensionStrandSpawner* _strandSpawner = nullptr;
  IHairExtensionSpawnPointService* _spawnPointService = nullptr;
  IHairExtensionCameraHandler* _cameraHandler = nullptr;
  IStagesService* _stagesService = nullptr;
  IToolsService* _toolsService = nullptr;
  IGameplayStatesService* _gameplayStatesService = nullptr;
  IStarsService* _starsService = nullptr;
  ICustomersService* _customersService = nullptr;
  IAnnouncementsService* _announcementsService = nullptr;
  IPlayerControlService* _playerControlService = nullptr;

  Ref<HairExtensionPivotView> _pivotView;
  Ref<HairExtensionPivotRotation> _toolPivotRotation;
  Ref<HairExtensionBezierPathView> _bezierPathView;
  // True from StartPlacing to StopPlacing, and so also tells whether there is a tool to destroy.
  bool _placing = false;
  // Stays true through the pause before the win, when `_placing` is already false, so that the win
  // is not queued twice.
  bool _gamePlayEndCalled = false;
};

}  // namespace tresses
