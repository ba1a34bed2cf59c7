/*
 * Registers the game's config types and checks that their values fit together. The checks keep the
 * fallback lists filled and match each path's strand indices against each strand list, since a
 * stage chooses the two separately. The rest is lookup: which axis an input turns, and which
 * rotation preset goes with a stage's final hairstyle.
 */
#include "minigames/path/extension/config/extension_config.hpp"

#include "minigames/path/extension/config/length_configs.hpp"
#include "minigames/path/extension/paths/path_view.hpp"
#include "minigames/path/extension/steering/bezier_path_view.hpp"
#include "minigames/path/extension/steering/pivot_views.hpp"
#include "minigames/path/extension/window/choice_buttons.hpp"
#include "minigames/shared/has_state.hpp"

namespace tresses {

REGISTER_TYPE(HairExtensionCameraConfig);
REGISTER_TYPE(HairExtensionLengthsAndHairConfig);
REGISTER_TYPE(HairExtensionPathBoundsConfig);
REGISTER_TYPE(HairExtensionPathConfig);
REGISTER_TYPE(HairExtensionPivotSpeedConfig);
REGISTER_TYPE(HairExtensionRotationPresetConfig);
REGISTER_TYPE(HairExtensionStrandSpawnConfig);

namespace {

/// Any path may be played with any hairstyle, so each list must serve every point.
void CheckStrandIndices(const HairExtensionPathView& path, const HairExtensionStrandSpawnConfig& strands,
                        const Checker& check) {
  for (const HairExtensionStrandForHair& list : strands.strandConfigs) {
    for (const auto& point : path.spawnPoints) {
      // An index equal to the size already fails: in a list of 3 strands, 2 is the last that fits.
      check.That(point->hairStrandIndex < std::ssize(list.strandConfig), "pathPrefabs",
                 fmt::format("\"{}\" asks for strand {} of a list of {}", path.id, point->hairStrandIndex,
                             list.strandConfig.size()));
    }
  }
}

}  // namespace

int HairExtensionAxisToVector3::IndexOf(HairExtensionRotationInput input) {
  // The modulo below would turn a number outside the enum into a plausible axis, 7 into 1, so it
  // has to fail first.
  if (EnumName(input).empty()) Fail("{} is no rotation input", static_cast<int>(input));
  // Relies on the enum's order, three plain axes and then their inverses: YInverse is 4, and 4 % 3
  // gives 1, the component of Y. The direction is left to `SignOf`.
  return static_cast<int>(input) % 3;
}

void HairExtensionCameraConfig::Check(const Checker& check) const {
  IdLedger::Use(typeid(CameraStateConfig), StateId(), check, "cameraPreset");
}

void HairExtensionStrandSpawnConfig::Check(const Checker& check) const {
  check.That(!strandConfigs.empty(), "strandConfigs", "there must be a list to fall back to");
  for (const HairExtensionStrandForHair& list : strandConfigs) {
    // StartPlacing takes the first strand of the chosen list with `at(0)`, which throws on an
    // empty one.
    check.That(!list.strandConfig.empty(), "strandConfigs", "every list needs a strand");
  }
}

const Asset<HairExtensionRotationPresetConfig>& HairExtensionPathConfig::RotationPresetFor(
    const StageConfig& stage) const {
  return ChooseByFinalHairstyle(rotationPresets, &HairExtensionRotationForHair::finalHairId, stage)
      .rotationPresetConfig;
}

void HairExtensionPathConfig::Check(const Checker& check) const {
  check.That(!pathPrefabs.empty(), "pathPrefabs", "there must be a path to fall back to");
  check.That(!rotationPresets.empty(), "rotationPresets", "there must be a preset to fall back to");

  // Looking into the paths loads them, which a launch should not wait for.
  if (!Content::Get().IsAuditing()) return;
  // The lists are captured by value, so the check does not reach back into this config.
  Content::Get().Audit([paths = pathPrefabs, strands = strandSpawnConfig, check] {
    for (const auto& path : paths) CheckStrandIndices(*path, *strands, check);
  });
}

// OnLengthSelected starts the placing just for the style with the id of `hairFinal`. Stages
// without this game are passed over before that field is read.
void HairExtensionPathConfig::CheckStage(const StageConfig& stage, const Checker& check) const {
  if (!HasState(stage, EGameplayState::HairExtensionPath)) return;
  const auto& choice = stage.finalHairStyles;
  check.That(std::count(choice.begin(), choice.end(), stage.hairFinal->id) > 0, "finalHairStyles",
             "the choice must hold the final style");
}

}  // namespace tresses
