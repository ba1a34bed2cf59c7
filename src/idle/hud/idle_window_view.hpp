#pragma once

#include <optional>

#include "platform/tween/ease.hpp"
#include "platform/ui/canvas_image.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/label.hpp"
#include "services/windows/window.hpp"

namespace tresses {

class IHapticFeedbackService;
class IIdleAscensionNarrationService;
class IIdleNarrationService;
class IIdleSalonService;
class IIdleSalonUpgradesService;
class IIdleService;
class ISfxService;
class IStagesService;
class ITranslationService;
struct IdleSalonConfig;

/// The interlude's HUD. A salon is completed from here, once its bar has filled.
class IdleWindowView final : public Component {
 public:
  Ref<Window> _windowCached;
  /// All that hides for dialogues and for a spot's window. The bar is not part of it.
  Ref<SceneObject> _panel;
  Ref<SceneObject> burstParticle;
  Ref<CanvasImage> salonProgressBar;
  Ref<SceneObject> progressBarParent;
  Ref<Button> _prevButton, _nextButton;
  Ref<Label> _salonName, _lockedSalonName, _lockMessage;
  Ref<CanvasImage> _salonLockState;
  Ref<SceneObject> _ftueNextCustomer;
  Ref<SceneObject> nextCustomer, mapButton;
  Ref<SceneObject> unlockedPanel, lockedPanel;
  /// The glitter rides on the fill's edge, between the bar's two ends.
  Ref<SceneObject> _barGlitterTransfrom, _barLeftTransform, _barRightTransform;
  float progressBarScaleTime = 0.75f, progressFillTime = 0.5f, progressBounceTime = 0.5f;  ///< seconds
  float progressBounceScale = 1.2f;
  int progressLoopCount = 3;
  EEase progressBounceEase = EEase::Linear;
  /// Lights up while the bar fills.
  Ref<CanvasImage> _progressBarOutline;

  void Construct(IdleSalonConfig& config, IStagesService& stagesService, ISfxService& sfxService,
                 IHapticFeedbackService& hapticsService, ITranslationService& translationService,
                 IIdleService& idleService, IIdleSalonService& salonService,
                 IIdleNarrationService& narrationService, IIdleSalonUpgradesService& upgradesService,
                 IIdleAscensionNarrationService& completionService);
  void Check(const Checker& check) const override;

  REFLECT(IdleWindowView, _windowCached, _panel, burstParticle, salonProgressBar, progressBarParent,
          _prevButton, _nextButton, _salonName, _lockedSalonName, _lockMessage, _salonLockState,
          _ftueNextCustomer, nextCustomer, mapButton, unlockedPanel, lockedPanel, _barGlitterTransfrom,
          _barLeftTransform, _barRightTransform, progressBarScaleTime, progressFillTime, progressBounceTime,
          progressBounceScale, progressLoopCount, progressBounceEase, _progressBarOutline)

 private:
  void Listen(IIdleService& idleService, IIdleAscensionNarrationService& completionService);
  void Open(bool isUnlocked, bool calledAfterArrowPress);
  void ShowLockMessage();
  void Close();
  void Show();
  void Hide();
  Routine Appear(float firstWait);
  void PlayArrowFeedback();

  void UpdateBar(Vec2 progress, bool progressDone);
  void ScaleBar(bool up, std::function<void()> then);
  void FillBar(float ratio);
  void BounceBar();
  void Celebrate();
  void ResetBar();
  void ReportCompletion();
  void EndCompletion();

  const IdleSalonConfig* _config = nullptr;
  IStagesService* _stagesService = nullptr;
  ISfxService* _sfxService = nullptr;
  IHapticFeedbackService* _hapticsService = nullptr;
  ITranslationService* _translationService = nullptr;
  IIdleSalonService* _salonService = nullptr;
  IIdleNarrationService* _narrationService = nullptr;
  IIdleSalonUpgradesService* _upgradesService = nullptr;
  /// Owns the bar's tweens. Leaving a salon replaces it, so that its bar cannot complete another one.
  std::optional<Object> _barAnimation;
  bool _completing = false;  ///< from the bounce until the narrator has had her say
};

}  // namespace tresses
