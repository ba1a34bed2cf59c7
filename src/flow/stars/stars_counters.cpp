/*
 * Drives two labels from the events of the stars service, one for the saved total and one for the
 * stage's rating. The second runs on a countdown that `Begin` starts and `OnFrame` reads to decide
 * when to appear, switch the number and fade. Both fetch their value while handling the event, so
 * the service must have updated it before raising one.
 */
#include "flow/stars/stars_config.hpp"
#include "flow/stars/stars_service.hpp"
#include "platform/ui/label.hpp"

namespace tresses {

/// Shows the saved total.
class StarsAmountWidget final : public Component {
 public:
  Ref<Label> _starsAmountLabel;

  void Construct(IStarsService& starsService) {
    _starsService = &starsService;
    starsService.OnAmountChanged.Add(this, &StarsAmountWidget::Refresh);
  }

  void Reset() { _starsAmountLabel = Owner().GetInChildren<Label>(); }

  REFLECT(StarsAmountWidget, _starsAmountLabel, Reset)

 private:
  // The event reports only changes, so the total that was loaded at the start has to be fetched
  // once here.
  void OnFirstFrame() override { Refresh(); }
  void Refresh() { _starsAmountLabel->Format("{}", _starsService->AmountTotal()); }

  IStarsService* _starsService = nullptr;
};

/// Pops up with the flying stars, counts to the stage's rating and fades away.
class AnimatedStarsAmountWidget final : public Component {
 public:
  Ref<CanvasGroup> canvasGroup;
  Ref<Label> label;

  void Construct(StarsConfig& config, IStarsService& starsService) {
    _config = &config;
    _starsService = &starsService;
    Vanish();
    starsService.OnAnimationShown.Add(this, &AnimatedStarsAmountWidget::Begin);
  }

  void Reset() {
    canvasGroup = Owner().GetInChildren<CanvasGroup>();
    label = Owner().GetInChildren<Label>();
  }

  REFLECT(AnimatedStarsAmountWidget, canvasGroup, label, Reset)

 private:
  void OnFirstFrame() override {
    _targetDisplayedValue = _starsService->AmountCollectedOnStage();
    ShowTarget();
  }

  void Begin() {
    // With the defaults this is 1 + 5 = 6: the popup stays hidden until 5 seconds are left,
    // switches its number at 4 and fades from 0.
    _showTimer = _config->widgetShowDelay + _config->widgetShowTime;
    // Only the target changes here. The label keeps the number it last showed until the refresh
    // time, so that the switch happens in view.
    _targetDisplayedValue = _starsService->AmountCollectedOnStage();
    Vanish();
  }

  void OnFrame() override {
    _showTimer -= Time::Delta();
    if (_showTimer > _config->widgetShowTime) return;
    const float presence = _showTimer > 0 ? 1 : 0;
    canvasGroup->alpha = Approach(canvasGroup->alpha, presence, _config->widgetFadeSpeed);
    Owner().SetLocalScale(Approach(Owner().LocalScale(), Vec3(presence), _config->widgetFadeSpeed));
    // Comparing the two values first spares the label from being formatted again on each later
    // frame.
    if (_targetDisplayedValue != _currentDisplayedValue && _showTimer <= _config->widgetRefreshTime)
      ShowTarget();
  }

  void Vanish() {
    canvasGroup->alpha = 0;
    Owner().SetLocalScale(kZero);
  }

  void ShowTarget() {
    _currentDisplayedValue = _targetDisplayedValue;
    label->Format("{} / {}", _currentDisplayedValue, kMaxStars);
  }

  const StarsConfig* _config = nullptr;
  IStarsService* _starsService = nullptr;
  float _showTimer = 0;  ///< seconds until it fades
  int _currentDisplayedValue = 0, _targetDisplayedValue = 0;
};

REGISTER_TYPE(StarsAmountWidget);
REGISTER_TYPE(AnimatedStarsAmountWidget);

}  // namespace tresses
