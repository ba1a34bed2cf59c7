#include "flow/comparison/comparison_config.hpp"
#include "flow/comparison/comparison_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "platform/core/random.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/label.hpp"
#include "services/windows/window.hpp"

namespace tresses {

/// What the customer says of her result.
class ComparisonQuoteLabelView final : public Component {
 public:
  Ref<Label> _label;

  void Construct(ComparisonConfig& config, IStarsService& starsService) {
    // Room for the longest quote, so that picking one allocates nothing.
    size_t longest = 0;
    for (const auto* quotes : {&config.negativeQuotes, &config.positiveQuotes}) {
      for (const auto& quote : *quotes) longest = std::max(longest, quote.size());
    }
    _label->MakeRoom(longest);
    starsService.OnStarsCollectedOnStageDefined.Add(this, [this, quotes = &config](int stars) {
      _label->SetText(Random::Pick(stars < kMaxStars ? quotes->negativeQuotes : quotes->positiveQuotes));
    });
  }

  REFLECT(ComparisonQuoteLabelView, _label)
};

/// Switches its object off from the result screen on, until the window around it next opens. That window may
/// well stay open over whatever comes between two stages.
class HideOnComparisonStarted final : public Component {
 public:
  void Construct(IComparisonService& comparisonService) {
    comparisonService.OnComparisonStarted.Add(this, [this] { Owner().SetActive(false); });
    ParentWindowOf(*this).Opened.Add(this, [this] { Owner().SetActive(true); });
  }

  REFLECT(HideOnComparisonStarted)
};

/// Makes the button of its object take `choice`, once: the window enables it again when it next opens.
template <void (IComparisonService::*choice)()>
class ComparisonChoiceButton : public Component {
 public:
  /// Filled by `Reset`, or else when injected.
  Optional<Ref<Button>> _buttonCached;

  void Construct(IComparisonService& comparisonService) {
    if (!_buttonCached) Reset();
    _buttonCached->OnClick.Add(this, [this, comparison = &comparisonService] {
      _buttonCached->interactable = false;
      (comparison->*choice)();
    });
  }

  /// For authoring: takes the button beside it.
  void Reset() { _buttonCached = Ref(this->Owner().template Require<Button>()); }

  REFLECT(ComparisonChoiceButton, _buttonCached, Reset)
};

class EndComparisonButtonView final
    : public ComparisonChoiceButton<&IComparisonService::EndRenderingAndProgress> {
  REFLECT_DERIVED(EndComparisonButtonView, ComparisonChoiceButton)
};

class EndComparisonRestartStageButtonView final
    : public ComparisonChoiceButton<&IComparisonService::EndRenderingAndRestart> {
  REFLECT_DERIVED(EndComparisonRestartStageButtonView, ComparisonChoiceButton)
};

REGISTER_TYPE(ComparisonQuoteLabelView);
REGISTER_TYPE(HideOnComparisonStarted);
REGISTER_TYPE(EndComparisonButtonView);
REGISTER_TYPE(EndComparisonRestartStageButtonView);

}  // namespace tresses
