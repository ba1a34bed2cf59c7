/*
 * Turns what the stage, state, comparison and ad services announce into named publisher events.
 * Construct makes the subscriptions; their handlers keep the mission and mini-level numbers, which
 * the two private Fire helpers then report. Both helpers refill one shared parameter list and send
 * it through the static FireCustomEvent. A stage has to spawn before its other events, because the
 * spawn sets the numbers they carry.
 */
#include "services/analytics/analytics_service.hpp"

#include <climits>

#include "flow/comparison/comparison_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "services/ads/rewarded_video_views.hpp"

namespace tresses {
namespace {

using namespace std::string_view_literals;

constexpr int kAnalyticsTarget = 4;
constexpr size_t kMostParameters = 8;

AnalyticsParameter TypeParameter(ERewardedVideoType type) { return {"rvType", EnumName(type)}; }

}  // namespace

void AnalyticsService::Construct(IStagesService& stagesService, IGameplayStatesService& gameplayStatesService,
                                 IAdsService& adsService, IStarsService& starsService,
                                 IComparisonService& comparisonService) {
  // The largest events here have five entries, either three common ones plus two extra or the five
  // of a mini-level, so the list does not outgrow this room.
  _parameters.reserve(kMostParameters);
  stagesService.OnStageSpawned.Add(this, [this](int stageId) {
    // Stage id 0 is reported as mission 1. INT_MAX stays as it is, because adding one would
    // overflow a signed int.
    _missionId = stageId < INT_MAX ? stageId + 1 : stageId;
    _miniLevelId = 0;
  });
  stagesService.OnStageStarted.Add(this, [this] { FireMissionEvent("missionStarted"); });
  // The stars are read when the comparison ends, through a captured reference, so the stars
  // service has to live as long as this subscription.
  comparisonService.OnComparisonEnded.Add(this, [this, &starsService](bool continued) {
    FireMissionEvent(continued ? "missionCompleted" : "missionFailed",
                     {{"starsAmount", starsService.AmountCollectedOnStage()}});
  });
  gameplayStatesService.OnStateStarted.Add(this, [this](EGameplayState state) {
    // Raised before firing, so the first state after a spawn is number 1, and its finish reports 1
    // too if it comes before the next start.
    ++_miniLevelId;
    FireMiniLevelEvent("miniLevelStarted", state);
  });
  gameplayStatesService.OnStateFinished.Add(this, [this](EGameplayState state, bool won) {
    FireMiniLevelEvent(won ? "miniLevelCompleted" : "miniLevelFailed", state);
  });
  ListenToRewardedVideos(adsService);
}

void AnalyticsService::ListenToRewardedVideos(IAdsService& adsService) {
  const auto fireLocation = [this](ERewardedVideoType type, bool ready) {
    FireMissionEvent("rvLocation", {TypeParameter(type), {"rvAvailable", ready}});
  };
  // Each kind of view has its own static event, so the listener goes on both.
  RewardedVideoButton::RewardedLocation.Add(this, fireLocation);
  RewardedVideoCanvasGroup::RewardedLocation.Add(this, fireLocation);
  adsService.OnRewardedVideoImpression.Add(
      this, [this](ERewardedVideoType type) { FireMissionEvent("rvImpression", {TypeParameter(type)}); });
  adsService.OnRewardedVideoCompleted.Add(
      this, [this](ERewardedVideoType type) { FireMissionEvent("rvWatched", {TypeParameter(type)}); });
}

void AnalyticsService::FireCustomEvent(std::string_view name, const AnalyticsParameters& parameters) {
  IPublisherSdk::Get().LogEvent(kAnalyticsTarget, name, parameters, false, false);
}

void AnalyticsService::FireMissionEvent(std::string_view name,
                                        std::initializer_list<AnalyticsParameter> extra) {
  // Replaces the previous event's entries but keeps the list's memory.
  _parameters.assign({{"userLevel", _missionId}, {"missionType", "Levels"sv}, {"missionID", _missionId}});
  _parameters.insert(_parameters.end(), extra.begin(), extra.end());
  FireCustomEvent(name, _parameters);
}

/// The publisher expects this mission type in lower case, unlike the other.
void AnalyticsService::FireMiniLevelEvent(std::string_view name, EGameplayState state) {
  _parameters.assign({{"missionType", "levels"sv},
                      {"missionID", _missionId},
                      {"miniMissionID", _miniLevelId},
                      {"miniMissionName", EnumName(state)},
                      {"missionStartedType", "new"sv}});
  FireCustomEvent(name, _parameters);
}

void AnalyticsInstaller::InstallBindings(Container& container) {
  // NonLazy because the service works through the subscriptions made in Construct, not through
  // calls from others.
  container.Bind<AnalyticsService>(ECreation::NonLazy);
}

}  // namespace tresses
