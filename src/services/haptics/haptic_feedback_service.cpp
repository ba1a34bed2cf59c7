/*
 * Plays haptic pulses for game events and direct calls, all of which pass through TriggerHaptics.
 * That method applies the pause flag, the player's setting and a minimum interval. Construct
 * connects the listeners that keep this state current, and the named triggers only choose a pulse
 * type and whether it is forced.
 */
#include "core/frame_tick/player_loop.hpp"
#include "flow/gold/gold_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "platform/host/application.hpp"
#include "platform/sdk/publisher_sdk.hpp"
#include "platform/store/store.hpp"
#include "services/haptics/haptic_buttons.hpp"
#include "services/haptics/haptic_feedback_installer.hpp"
#include "services/haptics/i_haptic_feedback_service.hpp"

namespace tresses {

class HapticFeedbackService final : public IHapticFeedbackService {
 public:
  void Construct(const HapticFeedbackConfig& config, IPlayerLoop& playerLoop, IStagesService* stagesService,
                 IGoldService& goldService) {
    // Only the address is kept, so the config must outlive the service; its values are read afresh
    // at each pulse.
    _config = &config;
    _currentlyActive = Store::GetInt(HapticsPrefsStrings::HAPTICS_ENABLED, 1) == 1;
    ToggleHapticsButton::HapticsToggled.Add(this, &HapticFeedbackService::SetActive);
    // Forced, so a tap is felt even straight after another pulse.
    HapticFeedbackButton::RequestHapticFeedback.Add(
        this, [this] { TriggerHaptics(_config->uiButtonPressed, true); });
    // The stages service may be null; then there are just no pulses for finished stages.
    if (stagesService) stagesService->OnStageFinished.Add(this, &HapticFeedbackService::OnStageFinished);
    // The timer runs on below zero, which does no harm because it is only compared and then
    // overwritten.
    playerLoop.OnUpdateTick.Add(this, [this] { _hapticTimer -= Time::Delta(); });
    goldService.OnGoldSpend.Add(this, &HapticFeedbackService::TriggerLightHaptics);
    IPublisherSdk::Get().OnMusicPause.Add(this, [this](bool pause) { _paused = pause; });
  }

  void TriggerHaptics(EHapticType type, bool force) override {
    // Force skips the interval but neither the pause nor the setting. With an interval of 0.1, an
    // unforced call after 0.04 seconds finds about 0.06 left and is dropped, while a forced one
    // plays and restarts the full 0.1. The slack lets a tiny rounding remainder count as elapsed.
    if (_paused || !_currentlyActive || (_hapticTimer > Time::kSlack && !force)) return;
    Haptics::Play(type);
    _hapticTimer = _config->minimumHapticInterval;
  }

  void TriggerHairAttached() override { TriggerHaptics(_config->hairStrandApplied, true); }
  void TriggerHairPulling() override { TriggerHaptics(_config->hairPulling, false); }
  void TriggerStrandBraiding() override { TriggerHaptics(_config->strandBraided, false); }
  void TriggerStarPositive() override { TriggerHaptics(_config->starPositive, false); }
  void TriggerStarNegative() override { TriggerHaptics(_config->starNegative, false); }
  void TriggerHairCut() override { TriggerHaptics(_config->hairCut, false); }
  // The one trigger whose type is fixed here and not taken from the config; spending gold uses it
  // too.
  void TriggerLightHaptics() override { TriggerHaptics(EHapticType::LightImpact, false); }

 private:
  void SetActive(bool active) {
    _currentlyActive = active;
    Store::SetInt(HapticsPrefsStrings::HAPTICS_ENABLED, active);
  }

  void OnStageFinished(int /*stageId*/, bool success) {
    TriggerHaptics(success ? _config->stageFinishedSuccess : _config->stageFinishedFailure, true);
  }

  const HapticFeedbackConfig* _config = nullptr;
  float _hapticTimer = 0;  ///< seconds until an unforced pulse may play
  bool _currentlyActive = true;
  bool _paused = false;
};

REGISTER_TYPE(HapticFeedbackConfig);

void HapticFeedbackInstaller::InstallBindings(Container& container) {
  // The config is dereferenced, so the asset must be set before the bindings are installed.
  container.BindInstance(*config);
  container.Bind<IHapticFeedbackService, HapticFeedbackService>();
}

}  // namespace tresses
