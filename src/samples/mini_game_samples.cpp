#include "flow/stages/i_stages_service.hpp"
#include "minigames/path/extension/extension_path_service.hpp"
#include "minigames/path/extension/steering/bezier_path_view.hpp"
#include "minigames/path/extension/steering/tool_move_service.hpp"
#include "minigames/path/ktip/layout/ktip_point_creator.hpp"

namespace tresses {

/// Has the game play one stage in place of its own.
class SampleStage final : public Component {
 public:
  Asset<StageConfig> stage;

  void Construct(StagesSet& stagesSet, IStagesService& stagesService) {
    stagesSet.stages = {stage};
    if (stagesService.CurrentStage()) stagesService.SpawnCurrentStage();
  }

  REFLECT(SampleStage, stage)
};

/// Hands the extension tool to the stick, which steers it over a free path.
class SteeringSample final : public Component {
 public:
  Template<HairExtensionBezierPathView> freePath;
  /// Shares of the free path a second, along it and across it.
  Vec2 toolMoveSpeed{0};
  /// Shown while editing only.
  Ref<SceneObject> preview;

  void Construct(Container& container, HairExtensionPathConfig& config, IHairExtensionPathService& game,
                 IHairExtensionPathHoldMoveService& holdMover, IPlayerControlService& controls) {
    config.bezierPathView = freePath;
    config.toolMoveSpeed = toolMoveSpeed;
    game.OnBegin.Add(this, [&game] { dynamic_cast<HairExtensionPathService&>(game).SpawnBezierPath(); });
    game.OnGameStart.Add(this, [&] { controls.DragModule().OnDrag.RemoveAll(&holdMover); });
    container.Inject(_mover);
  }

  REFLECT(SteeringSample, freePath, toolMoveSpeed, preview)

 private:
  void OnCreated() override { Destroy(*preview); }

  HairExtensionToolMoveService _mover;
};

/// Takes the generator beside it all the way to a layout that the game accepts, which needs its markers.
class LayoutSample final : public Component {
 public:
  Template<KTipPointView> marker;

  void Generate() {
    KTipHairPointCreator& creator = Owner().Require<KTipHairPointCreator>();
    if (_layout) Destroy(_layout->Owner());
    creator.CreatePoints();
    _layout = creator.Layout();
    _layout->pointViewPrefab = marker;
    _layout->AddPointViews();
  }

 private:
  Optional<Ref<KTipPointList>> _layout;

  REFLECT(LayoutSample, marker, _layout, Generate)
};

REGISTER_TYPE(SampleStage);
REGISTER_TYPE(SteeringSample);
REGISTER_TYPE(LayoutSample);

}  // namespace tresses
