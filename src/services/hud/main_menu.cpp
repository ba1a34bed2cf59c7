#include "flow/feature_unlock/feature_unlock_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "idle/interlude/idle_config.hpp"
#include "idle/upgrades/i_idle_salon_upgrades_service.hpp"
#include "platform/host/input.hpp"
#include "platform/ui/controls/button.hpp"
#include "services/windows/ui_service.hpp"

namespace tresses {

/// Keeps the window of its object open from a customer's arrival until her stage starts.
class MainMenuWindow final : public Component {
 public:
  Ref<SceneObject> mapButton;
  /// Says that the player can afford a decoration.
  Ref<SceneObject> map_notification;

  void Construct(IStagesService& stagesService, IUIService& uiService,
                 IIdleSalonUpgradesService& upgradesService, const IdleConfig& idleConfig) {
    _uiService = &uiService;
    _upgradesService = &upgradesService;
    _idleConfig = &idleConfig;
    stagesService.OnStageSpawned.Add(this, &MainMenuWindow::Show);
    stagesService.OnStageStarted.Add(this, &MainMenuWindow::Hide);
  }

  REFLECT(MainMenuWindow, mapButton, map_notification)

 private:
  void Show(int stageId) {
    ParentWindowOf(*this).Open();
    mapButton->SetActive(_idleConfig->showMapButtonAfterStageId < stageId);
    map_notification->SetActive(_upgradesService->IsSalonUpgradable());
  }

  void Hide() {
    ParentWindowOf(*this).Close();
    _uiService->ShowTransitionWindow();
  }

  IUIService* _uiService = nullptr;
  IIdleSalonUpgradesService* _upgradesService = nullptr;
  const IdleConfig* _idleConfig = nullptr;
};

/// Makes the button of its object start the stage. It grows in once the customer has had time to arrive.
class StartGameButton final : public Component {
 public:
  float showDelay = 5;  ///< seconds

  void Construct(IStagesService& stagesService, IFeatureUnlockService& featureUnlockService) {
    Owner().Require<Button>().OnClick.Add(this, [stages = &stagesService] { stages->StartCurrentStage(); });
    ParentWindowOf(*this).Opened.Add(this, &StartGameButton::ShowDelayed);
    featureUnlockService.OnShowUnlockFinished.Add(this, &StartGameButton::ShowDelayed);
  }

  REFLECT(StartGameButton, showDelay)

 private:
  static constexpr float kShowSpeed = 5;
  /// A touch anywhere skips the last seconds of the delay.
  static constexpr float kSkippableSeconds = 2;

  void ShowDelayed() {
    _timer = showDelay;
    Owner().SetLocalScale(kZero);
  }

  void OnFrame() override {
    _timer -= Time::Delta();
    Owner().SetLocalScale(Approach(Owner().LocalScale(), _timer < 0 ? kOne : kZero, kShowSpeed));
    if (_timer > 0 && _timer < kSkippableSeconds && Input::PointerPressed()) _timer = 0;
  }

  float _timer = 0;
};

REGISTER_TYPE(MainMenuWindow);
REGISTER_TYPE(StartGameButton);

}  // namespace tresses
