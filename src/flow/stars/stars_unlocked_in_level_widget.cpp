/*
 * Reveals as many stars as the stage's rating when a comparison starts, then reports back to the
 * comparison service after a fixed time. The rating is read once, at the opening, so a later
 * change does not alter the stars already scheduled.
 */
#include "core/timer/timer.hpp"
#include "flow/comparison/comparison_service.hpp"
#include "flow/stars/stars_config.hpp"
#include "flow/stars/stars_service.hpp"
#include "platform/content/id.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_sfx_service.hpp"

namespace tresses {
namespace {

const auto kStarSound = RequiredId<SfxClipConfig>("StarAppear");

}  // namespace

/// Pops the stage's stars in, one after the other, when the result screen opens.
class StarsUnlockedInLevelWidget final : public Component {
 public:
  // The order is that of appearance: a rating of 2 pops in the first two and leaves the rest
  // hidden.
  std::vector<Ref<StarUnlockedView>> _controlledStars;

  void Construct(StarsConfig& config, IStarsService& starsService, ISfxService& sfxService,
                 IComparisonService& comparisonService) {
    _config = &config;
    _starsService = &starsService;
    _sfxService = &sfxService;
    _comparisonService = &comparisonService;
    comparisonService.OnComparisonStarted.Add(this, &StarsUnlockedInLevelWidget::ShowStars);
  }

  REFLECT(StarsUnlockedInLevelWidget, _controlledStars)

 private:
  /// From the opening until the coins may flow, however long the stars take.
  static constexpr float kAnimationSeconds = 2;

  void ShowStars() {
    // Hides the whole list, not just the stars about to show, so that none remains from an earlier
    // and better result.
    for (const auto& star : _controlledStars) star->Hide();
    // The smaller of the two bounds the loop, since the list may hold fewer stars than the rating.
    const int count =
        std::min(static_cast<int>(_controlledStars.size()), _starsService->AmountCollectedOnStage());
    for (int i = 0; i < count; ++i) {
      // With the defaults, the stars come at 3, 3.5 and 4 seconds. The sound takes the same delay,
      // to fall together with its star.
      const float delay =
          _config->showStarsDelayBase + _config->showStarsDelayBetween * static_cast<float>(i);
      _controlledStars[i]->PopIn(delay);
      _sfxService->PlaySfx(kStarSound, delay, 1);
    }
    // Stands outside the loop, so the report goes out even when there is no star to show.
    Timer::Delay(kAnimationSeconds, *this, [this] {
      Log::Info("StarAnimationDone");
      _comparisonService->StarAnimationDone();
    });
  }

  const StarsConfig* _config = nullptr;
  IStarsService* _starsService = nullptr;
  ISfxService* _sfxService = nullptr;
  IComparisonService* _comparisonService = nullptr;
};

REGISTER_TYPE(StarsUnlockedInLevelWidget);

}  // namespace tresses
