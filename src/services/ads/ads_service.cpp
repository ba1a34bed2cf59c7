#include "services/ads/ads_service.hpp"

#include "flow/comparison/comparison_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "platform/core/log.hpp"
#include "platform/sdk/publisher_sdk.hpp"

namespace tresses {
namespace {

class AdsService final : public IAdsService {
 public:
  void Construct(IStagesService& stagesService, IComparisonService& comparisonService) {
    _stagesService = &stagesService;
    _comparisonService = &comparisonService;
  }

  bool TryShowInterstitial(std::string_view location) override {
    try {
      OnInterstitialImpression.Raise(location);
      return IPublisherSdk::Get().ShowInterstitial(
          location, *this, [this, location = std::string(location)] { ContinueAfter(location); });
    } catch (const std::exception&) {
      Log::Warning("Could not show AD of location: {}", location);
      return false;
    }
  }

 private:
  void ContinueAfter(std::string_view location) {
    OnInterstitialCompleted.Raise(location);
    if (location == AdLocations::INTER_STAGE_FINISHED) _comparisonService->TriggerOnComparisonFinished();
    if (location == AdLocations::INTER_STAGE_FAILED) _stagesService->RestartPreviousStage();
  }

  IStagesService* _stagesService = nullptr;
  IComparisonService* _comparisonService = nullptr;
};

}  // namespace

void AdsInstaller::InstallBindings(Container& container) {
  container.Bind<IAdsService, AdsService>(ECreation::NonLazy);
}

}  // namespace tresses
