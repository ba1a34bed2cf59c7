#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/player_control/player_control_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "minigames/path/cutting/cutting_config.hpp"
#include "minigames/path/cutting/i_cutting_services.hpp"
#include "platform/ui/controls/button.hpp"

namespace tresses {

/// Says what to do in the first stages, and offers to finish once most of the line is cut.
class HairCuttingWindow final : public Component {
 public:
  Ref<Button> _buttonCached;
  /// Holds the hints, which make way for the button.
  Ref<SceneObject> ftue;
  Ref<SceneObject> firstLevelftue;

  void Construct(HairCuttingConfig& config, IGameplayStatesService& gameplayStatesService,
                 IHairCuttingService& service, IPlayerControlService& playerControlService,
                 IStagesService& stagesService) {
    _config = &config;
    _gameplayStatesService = &gameplayStatesService;
    _service = &service;
    _playerControlService = &playerControlService;
    _stagesService = &stagesService;
    service.OnBegin.Add(this, &HairCuttingWindow::Begin);
    service.OnEnd.Add(this, &HairCuttingWindow::End);
  }

  /// The hint goes a moment after the finger comes down, unless it has been lifted again by then.
  void FtueDisable() {
    _dragging = true;
    _gameplayStatesService->DelayInState(kHintLinger, [this] {
      if (_dragging) firstLevelftue->SetActive(false);
    });
  }

  REFLECT(HairCuttingWindow, _buttonCached, ftue, firstLevelftue, FtueDisable)

 private:
  static constexpr float kHintLinger = 2;  ///< seconds

  void OnCreated() override { _buttonCached->OnClick.Add(this, &HairCuttingWindow::FinishState); }

  void Begin() {
    OfferFinish(false);
    firstLevelftue->SetActive(IsFirstLevel());
    _service->HairPercent.Add(this, &HairCuttingWindow::GetPassPercent);
    _playerControlService->DragModule().OnDragStarted.Add(this, &HairCuttingWindow::FtueDisable);
    _playerControlService->DragModule().OnDragEnded.Add(this, &HairCuttingWindow::FtueAgain);
  }

  void End() {
    _service->HairPercent.RemoveAll(this);
    _playerControlService->DragModule().OnDragStarted.RemoveAll(this);
    _playerControlService->DragModule().OnDragEnded.RemoveAll(this);
  }

  /// A new player who lets go before the line is cut is told again what to do.
  void FtueAgain() {
    _dragging = false;
    if (IsFirstLevel()) firstLevelftue->SetActive(true);
  }

  bool IsFirstLevel() const { return _stagesService->CurrentStageId() <= _config->firstLevelId; }

  void GetPassPercent(float share) {
    if (share > _config->buttonThreshold) OfferFinish(true);
  }

  void OfferFinish(bool offered) {
    _buttonCached->Owner().SetActive(offered);
    ftue->SetActive(!offered);
  }

  /// The button is still there while the window fades, and must not win whatever comes next.
  void FinishState() {
    if (_service->PathView()) _gameplayStatesService->WinCurrentState();
  }

  IGameplayStatesService* _gameplayStatesService = nullptr;
  IHairCuttingService* _service = nullptr;
  IStagesService* _stagesService = nullptr;
  IPlayerControlService* _playerControlService = nullptr;
  const HairCuttingConfig* _config = nullptr;
  bool _dragging = false;  ///< the finger is down on the hair
};

REGISTER_TYPE(HairCuttingWindow);

}  // namespace tresses
