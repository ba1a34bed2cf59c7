/*
 * Builds the row anew for each spawned stage, from the span of stages that the config finds around
 * it, and destroys the old dots first.
 */
#include "flow/feature_unlock/feature_unlock_config.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "platform/scene/destroy_all.hpp"

namespace tresses {

/// Keeps a row of level dots below its object, from the last feature to the next.
class FeatureUnlockLayoutView final : public Component {
 public:
  void Construct(FeaturesUnlockConfig& config, IStagesService& stagesService) {
    _config = &config;
    _stagesService = &stagesService;
    stagesService.OnStageSpawned.Add(this, &FeatureUnlockLayoutView::Refresh);
  }

  REFLECT(FeatureUnlockLayoutView)

 private:
  // A stage may have been spawned before the subscription, so the first frame fills the row from
  // the current id.
  void OnFirstFrame() override { Refresh(_stagesService->CurrentStageId()); }

  void Refresh(int stageId) {
    DestroyAll(_spawnedWidgets);

    const FeatureSpan span = _config->GetPreviousAndCurrentFeatureForStage(stageId);
    if (!span.current) return;
    const int end = span.current->showOnLevel;
    // With features at 5 and 8, stage 6 gets the dots 5, 6 and 7: done, current and reward. The
    // next feature's own level gets none.
    for (int level = span.FirstLevel(); level < end; ++level) {
      FeatureUnlockWidgetView& widget = Instantiate(_config->widgetPrefab, &Owner());
      widget.Initialize(level < stageId, level == stageId, level == end - 1);
      _spawnedWidgets.emplace_back(widget);
    }
  }

  const FeaturesUnlockConfig* _config = nullptr;
  IStagesService* _stagesService = nullptr;
  std::vector<Ref<FeatureUnlockWidgetView>> _spawnedWidgets;
};

REGISTER_TYPE(FeatureUnlockWidgetView);
REGISTER_TYPE(FeatureUnlockLayoutView);

}  // namespace tresses
