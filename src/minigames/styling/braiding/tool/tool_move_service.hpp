#pragma once

#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/player_control/player_control_service.hpp"
#include "flow/tools/i_tools_service.hpp"
#include "minigames/styling/braiding/braiding_config.hpp"
#include "minigames/styling/braiding/i_braiding_services.hpp"
#include "services/audio/i_sfx_service.hpp"

namespace tresses {

class HairBraidingToolMoveService final : public IHairBraidingToolMoveService {
 public:
  void Construct(HairBraidingConfig& config, IHairBraidingService& service, IToolsService& toolsService,
                 IPlayerLoop& playerLoop, IPlayerControlService& playerControlService,
                 ISfxService& sfxService, IGameplayStatesService& gameplayStatesService);

 private:
  void Begin();
  /// After the last segment, or when the state ends before it.
  void End();

  void AssignSegment();
  void ShowTool();
  void Update();
  void NextSegment();
  void OnDragStarted();
  void OnDragEnded();
  HairBraidingSegmentData& CurrentSegment() const;

  HairBraidingConfig* _config = nullptr;
  IHairBraidingService* _service = nullptr;
  IToolsService* _toolsService = nullptr;
  IPlayerLoop* _playerLoop = nullptr;
  IPlayerControlService* _playerControlService = nullptr;
  ISfxService* _sfxService = nullptr;
  IGameplayStatesService* _gameplayStatesService = nullptr;

  /// None once it has stopped.
  Ref<HairBraidingPathView> _pathView;
  bool _inputHeld = false;
  bool _isPlayingAudio = false;
  /// The tool is shown on the active segment and follows it each frame.
  bool _toolShown = false;
};

}  // namespace tresses
