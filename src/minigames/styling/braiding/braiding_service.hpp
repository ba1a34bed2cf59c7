#pragma once

#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "minigames/styling/braiding/braiding_config.hpp"
#include "minigames/styling/braiding/i_braiding_services.hpp"
#include "services/announcements/i_announcements_service.hpp"

namespace tresses {

class HairBraidingService final : public IHairBraidingService, public IGameplayState {
 public:
  void Construct(HairBraidingConfig& config, IHairBraidingToolMoveService& toolMoveService,
                 IStagesService& stagesService, IGameplayStatesService& gameplayStatesService,
                 IAnnouncementsService& announcementsService);

  void Begin() override;
  void End() override;

  Ref<HairBraidingPathView> PathView() const override { return _pathView; }
  /// The stage's path, in place of any that is there.
  void SpawnPathView();
  /// Does nothing: each segment brings its own camera state, through the camera-follow service.
  void SetCamera() {}

 private:
  void GameEnd();

  const HairBraidingConfig* _config = nullptr;
  IHairBraidingToolMoveService* _toolMoveService = nullptr;
  IStagesService* _stagesService = nullptr;
  IGameplayStatesService* _gameplayStatesService = nullptr;
  IAnnouncementsService* _announcementsService = nullptr;
  Ref<HairBraidingPathView> _pathView;
};

}  // namespace tresses
