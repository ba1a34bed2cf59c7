/*
 * Shows the banner and the interstitials through the publisher's SDK, and takes the game onwards
 * after an interstitial. A request raises the impression event and gives the SDK a continuation,
 * which raises the completion event and, depending on the location, moves the comparison or the
 * stage on. Finished states schedule interstitials of their own after a delay from the config. The
 * installer fills the config's table of delays before the service can read it.
 */
#include "services/ads/ads_service.hpp"

#include <algorithm>
#include <array>
#include <set>

#include "core/timer/timer.hpp"
#include "flow/comparison/comparison_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "platform/core/log.hpp"
#include "platform/sdk/publisher_sdk.hpp"

namespace tresses {
namespace {

class AdsService final : public IAdsService {
 public:
  void Construct(const AdsConfig& config, IGameplayStatesService& gameplayStatesService,
                 IStagesService& stagesService, IComparisonService& comparisonService) {
    gameplayStatesService.OnStateFinished.Add(this, &AdsService::ScheduleSegmentInterstitial);
    _config = &config;
    _gameplayStatesService = &gameplayStatesService;
    _stagesService = &stagesService;
    _comparisonService = &comparisonService;
    // Comes last, when the subscription and the pointers are already in place.
    ShowBanner();
  }

  bool IsRewardedVideoReady() const override { return IPublisherSdk::Get().IsRewardedVideoReady(); }

  bool TryShowInterstitial(std::string_view location) override {
    try {
      // Raised before the SDK is asked, so listeners hear of the request whatever its outcome.
      OnInterstitialImpression.Raise(location);
      std::function<void()> continuation;
      if (const std::string_view* placement = Placement(location)) {
        // Small enough to be held without allocating, as the continuation is built whether one shows or not.
        continuation = [this, placement] { ContinueAfter(*placement); };
      } else {
        // Any other location is copied, since the caller's characters may be gone by the time the
        // continuation runs.
        continuation = [this, location = std::string(location)] { ContinueAfter(location); };
      }
      // The result is the SDK's own answer; an exception from it or from a listener above turns
      // into false.
      return IPublisherSdk::Get().ShowInterstitial(location, *this, std::move(continuation));
    } catch (const std::exception&) {
      Log::Warning("Could not show AD of location: {}", location);
      return false;
    }
  }

 private:
  /// The game must come up even when the SDK fails.
  static void ShowBanner() {
    try {
      IPublisherSdk::Get().ShowBanner();
    } catch (const std::exception& failure) {
      Log::Warning("Could not show the banner: {}", failure.what());
    }
  }

  /// The constant of that name, which outlives any continuation; null for another name.
  static const std::string_view* Placement(std::string_view location) {
    static constexpr std::array kPlacements{AdLocations::INTER_STAGE_FINISHED,
                                            AdLocations::INTER_STAGE_FAILED,
                                            AdLocations::INTER_SEGMENT_FINISHED};
    // Compares the characters, not the addresses, so a caller's own string with the same text
    // finds the constant as well.
    const auto found = std::find(kPlacements.begin(), kPlacements.end(), location);
    return found == kPlacements.end() ? nullptr : &*found;
  }

  /// It shows even if the stage has moved on by then, and the next state does not wait for it.
  void ScheduleSegmentInterstitial(EGameplayState finished) {
    // Signed, so that it compares with the state's id without conversion and `stateCount - 1`
    // cannot wrap around.
    const auto stateCount = std::ssize(_stagesService->CurrentStage()->states);
    // With three states, ids 0 and 1 pass and 2, the last, does not. A stage with a single state
    // has no middle to interrupt.
    if (stateCount < 2 || _gameplayStatesService->CurrentStateId() >= stateCount - 1) return;
    Timer::Delay(_config->GetMidLevelInterstitialDelayForState(finished), *this,
                 [this] { TryShowInterstitial(AdLocations::INTER_SEGMENT_FINISHED); });
  }

  void ContinueAfter(std::string_view location) {
    // Listeners hear of the completion before the game moves on, so they still find the state in
    // which the interstitial ended. After a segment this event is all that happens.
    OnInterstitialCompleted.Raise(location);
    if (location == AdLocations::INTER_STAGE_FINISHED) _comparisonService->TriggerOnComparisonFinished();
    if (location == AdLocations::INTER_STAGE_FAILED) _stagesService->RestartPreviousStage();
  }

  const AdsConfig* _config = nullptr;
  IGameplayStatesService* _gameplayStatesService = nullptr;
  IStagesService* _stagesService = nullptr;
  IComparisonService* _comparisonService = nullptr;
};

}  // namespace

REGISTER_TYPE(AdsConfig);

void AdsConfig::Check(const Checker& check) const {
  const std::vector<EGameplayState>& states = customMidLevelInterstitialState;
  // A set drops duplicates, so {A, B, A} shrinks to two entries against three, and the check
  // fails.
  check.That(std::set<EGameplayState>(states.begin(), states.end()).size() == states.size(),
             "customMidLevelInterstitialState", "a state stands in it twice");
  // Delays are matched to states by index. Surplus ones are allowed, and `Initialize` does not
  // read them.
  check.That(customMidLevelInterstitialDelay.size() >= states.size(), "customMidLevelInterstitialDelay",
             "every state needs a delay");
}

void AdsConfig::Initialize() {
  // Without this a second call would run into its own entries and report them as duplicates.
  _delays.clear();
  for (size_t i = 0; i < customMidLevelInterstitialState.size(); ++i) {
    const EGameplayState state = customMidLevelInterstitialState[i];
    // `emplace` leaves an existing entry as it is and reports false, which exposes a state listed
    // twice; `at` throws when a state has no delay at its index.
    if (!_delays.emplace(state, customMidLevelInterstitialDelay.at(i)).second)
      Fail("{} has two interstitial delays", EnumName(state));
  }
}

float AdsConfig::GetMidLevelInterstitialDelayForState(EGameplayState state) const {
  const auto found = _delays.find(state);
  // States without an entry of their own get the default, as do all states before `Initialize` has
  // run.
  return found == _delays.end() ? defaultMidLevelInterstitialDelay : found->second;
}

void AdsInstaller::InstallBindings(Container& container) {
  // Has to come before the service is made, as the table of delays is empty until then.
  config->Initialize();
  container.BindInstance(*config);
  // Not lazy, because the banner and the subscription to finished states come with the service's
  // construction, and not with a first request for it.
  container.Bind<IAdsService, AdsService>(ECreation::NonLazy);
}

}  // namespace tresses
