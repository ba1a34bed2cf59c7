/*
 * Validates the braiding content before play: the config by itself, and each stage's final
 * hairstyle against the path that the stage chooses.
 */
#include "minigames/styling/braiding/braiding_config.hpp"

#include "flow/stages/stage_config.hpp"
#include "hair/model/hair_base_view.hpp"
#include "minigames/shared/choose_by_id.hpp"
#include "minigames/shared/has_state.hpp"
#include "minigames/styling/braiding/afro/paintable.hpp"
#include "minigames/styling/braiding/dissolve/dissolve_views.hpp"

namespace tresses {
namespace {

template <class Afro>
size_t PartsOf(const SceneObject& style) {
  // Inactive objects count too, since the afro may be hidden in the prefab.
  const Afro* afro = style.GetInChildren<Afro>(EInclude::InactiveToo);
  return afro ? afro->segmentViews.size() : 0;
}

}  // namespace

REGISTER_TYPE(HairBraidingConfig);

void HairBraidingConfig::Check(const Checker& check) const {
  check.That(!toolID.empty(), "toolID", "the game needs a tool");
  check.That(lerpSpeed > 0, "lerpSpeed", "must be above 0");
  check.That(!pathViews.empty(), "pathViews", "the game needs at least one path");
}

void HairBraidingConfig::CheckStage(const StageConfig& stage, const Checker& check) const {
  if (!HasState(stage, EGameplayState::HairBraiding)) return;
  const SceneObject& style = stage.hairFinal->prefab->Owner();
  // A style may carry either kind of afro, and the kind it lacks counts 0: five parts of one and
  // none of the other give 5.
  const size_t parts = std::max(PartsOf<HairBraidingAfro>(style), PartsOf<HairBraidingAfroView>(style));
  const size_t segments = ChooseById(pathViews, stage.hairBraidingPathId)->braidingSegments.size();
  // The services look up a part by the segment's index, so the two counts must match.
  check.That(parts == segments, "hairFinal",
             fmt::format("the braiding path needs an afro in {} parts, not {}", segments, parts));
}

}  // namespace tresses
