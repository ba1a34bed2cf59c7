#include "core/timer/timer.hpp"
#include "flow/comparison/comparison_config.hpp"
#include "flow/comparison/comparison_service.hpp"
#include "flow/gold/gold_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "platform/core/random.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas_image.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/label.hpp"
#include "services/windows/ui_service.hpp"

namespace tresses {

/// Shows what one of the two cameras films.
class ComparisonWidget final : public Component {
 public:
  Ref<CanvasImage> _image;

  void Initialize(const Asset<RenderTexture>& texture) { _image->picture = texture; }

  REFLECT(ComparisonWidget, _image)
};

/// The result screen. Its coins pace the comparison: the stage is paid when the last one leaves.
class ComparisonWindow final : public Component {
 public:
  Ref<Window> _windowCached;
  Ref<ComparisonWidget> _widgetBefore, _widgetAfter;
  /// The window only ever shows the continue button; hiding it again is up to the template.
  Ref<Button> _tryAgainButton, _continueButton;
  Ref<Label> _earnedAmount;
  /// Where coins start and land, and the object that holds them.
  Ref<SceneObject> startPos, endPos, coinParent;

  void Construct(ComparisonConfig& config, IUIService& uiService, IComparisonService& comparisonService,
                 IStarsService& starsService, GoldConfig& goldConfig) {
    _coinConfig = config.coinConfig.Get();
    _uiService = &uiService;
    _comparisonService = &comparisonService;
    _goldConfig = &goldConfig;
    _widgetBefore->Initialize(config.beforeTexture);
    _widgetAfter->Initialize(config.afterTexture);
    _windowCached->Opened.Add(this, &ComparisonWindow::EnableButtons);
    comparisonService.OnComparisonFinished.Add(this, &ComparisonWindow::CheckCloseWindow);
    comparisonService.OnComparisonEnded.Add(this, &ComparisonWindow::CheckCloseWindow);
    comparisonService.OnComparisonStarted.Add(this, &ComparisonWindow::OnComparisonStarted);
    starsService.OnStarsCollectedOnStageDefined.Add(this, &ComparisonWindow::CheckShowTryAgainButton);
    comparisonService.OnStarAnimationShown.Add(this, &ComparisonWindow::OnStarAnimationShown);
    SpawnCoins();
  }

  void OnContinuePressed() { StartRoutine(AnimateCoins()); }

  void Reset() { _windowCached = Owner().Get<Window>(); }

  REFLECT(ComparisonWindow, _windowCached, _widgetBefore, _widgetAfter, _tryAgainButton, _continueButton,
          _earnedAmount, startPos, endPos, coinParent, OnContinuePressed, Reset)

 private:
  static constexpr float kCoinInterval = 0.1f;  // seconds
  static constexpr float kContinueDelay = 2;    // seconds after the last coin has left

  void OnComparisonStarted() { _windowCached->Open(); }
  void OnStarAnimationShown() { StartRoutine(AnimateCoins()); }
  void EnableButtons() { _continueButton->interactable = _tryAgainButton->interactable = true; }

  void CheckCloseWindow() {
    if (!_windowCached->IsOpened()) return;
    _windowCached->Close();
    _uiService->ShowTransitionWindow();
  }

  void CheckShowTryAgainButton(int starsAmount) {
    _tryAgainButton->Owner().SetActive(starsAmount < kMaxStars);
    _starAmount = starsAmount;
    _earnedAmount->Format("{}", _goldConfig->RewardFor(starsAmount));
  }

  void SpawnCoins() {
    for (int i = 0; i < _coinConfig->maxCoins; ++i)
      Shelve(Instantiate(_coinConfig->coinPrefab, coinParent.Get()));
  }

  void Shelve(SceneObject& coin) {
    coin.SetActive(false);
    _coinQueue.emplace_back(coin);
  }

  Routine AnimateCoins() {
    // The burst's tweens outlive this routine. Its counter is made with the first coin's tween, so that the
    // frame that starts a burst, and makes nothing, allocates nothing.
    std::shared_ptr<int> arrived;
    for (int i = 0; i < _coinConfig->maxCoins; ++i) {
      if (_coinQueue.empty()) continue;
      co_await Wait{kCoinInterval};
      // Another burst may have taken the last coin meanwhile.
      if (!_coinQueue.empty()) LaunchCoin(arrived);
    }
    _comparisonService->CashFlowFinished(_starAmount);
    Timer::Delay(kContinueDelay, *this, [this] {
      _continueButton->Owner().SetActive(true);
      Log::Info("EndRenderingAndProgress");
    });
  }

  void LaunchCoin(std::shared_ptr<int>& arrived) {
    if (!arrived) arrived = std::make_shared<int>(0);
    SceneObject& coin = *_coinQueue.front();
    _coinQueue.erase(_coinQueue.begin());
    coin.SetActive(true);
    coin.SetPosition(startPos->Position() +
                     kRight * Random::Range(-_coinConfig->spread, _coinConfig->spread));
    TweenPosition(coin, endPos->Position(),
                  Random::Range(_coinConfig->minAnimDuration, _coinConfig->maxAnimDuration))
        .Ease(EEase::InOutCubic)
        .OnComplete([self = Ref(*this), &coin, arrived] {
          self->Shelve(coin);
          if ((*arrived)++ == 0) self->_comparisonService->CashFlowStarted();
        });
  }

  const CoinEarnedAnimationConfig* _coinConfig = nullptr;
  IUIService* _uiService = nullptr;
  IComparisonService* _comparisonService = nullptr;
  const GoldConfig* _goldConfig = nullptr;
  std::vector<Ref<SceneObject>> _coinQueue;  ///< the idle coins, longest idle first
  int _starAmount = 0;
};

REGISTER_TYPE(ComparisonWidget);
REGISTER_TYPE(ComparisonWindow);

}  // namespace tresses
