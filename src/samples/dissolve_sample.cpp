#include "flow/tools/i_tools_service.hpp"
#include "minigames/styling/braiding/dissolve/dissolve_services.hpp"
#include "minigames/styling/braiding/tool/tool_parts.hpp"

namespace tresses {

/// Puts the dissolve services in the place of the braiding's paint service.
class DissolveSample final : public Component {
 public:
  /// Metres from the tool within which a strand counts as touched.
  float reach = 0;
  /// Shown while editing only.
  Ref<SceneObject> preview;

  void Construct(HairBraidingConfig& config, IHairBraidingService& game, IHairBraidingPaintService& painter,
                 IHairBraidingToolMoveService& mover, IHairService& hair, IHapticFeedbackService& haptics,
                 IToolsService& tools) {
    game.OnBegin.RemoveAll(&painter);
    game.OnEnd.RemoveAll(&painter);
    _dissolve.Construct(config, game, hair, _strands, mover, haptics);
    mover.OnSegmentStart.Add(this, [this, &tools](int) { Equip(tools.CurrentTool()->Owner()); });
  }

  REFLECT(DissolveSample, reach, preview)

 private:
  void OnCreated() override { Destroy(*preview); }

  void Equip(SceneObject& tool) const {
    if (tool.Get<HairBraidingToolTrigger>()) return;
    tool.Add<SphereCollider>().radius = reach;
    tool.Add<HairBraidingToolTrigger>();
  }

  HairBraidingStrandsService _strands;
  HairBraidingDissolveService _dissolve;
};

REGISTER_TYPE(DissolveSample);

}  // namespace tresses
