/*
 * Answers the K-tip game's questions about its content: which colour, texture or painting mode a
 * stage uses, how accurate the work is and how a strand sits on its point. Lookups by final
 * hairstyle compare the stage's `hairFinal` id with the lists in the config. `Check` tests the
 * config by itself, and `CheckStage` tests one stage against it, so that indices used during play
 * stay within their lists.
 */
#include "minigames/path/ktip/ktip_config.hpp"

#include "hair/model/hair_base_view.hpp"
#include "hair/painting/vertex_painting.hpp"
#include "minigames/path/ktip/window/ktip_color_button.hpp"
#include "minigames/shared/choose_by_id.hpp"
#include "minigames/shared/has_state.hpp"

namespace tresses {
namespace {

bool HoldsFinalStyle(const std::vector<Id<HairBaseConfig>>& hairIds, const StageConfig& stage) {
  return std::find(hairIds.begin(), hairIds.end(), stage.hairFinal->id) != hairIds.end();
}

}  // namespace

REGISTER_TYPE(KTipExtensionConfig);

// A stage's colour id "Red" is looked up as "KtipRed", case and all.
Asset<StrandConfig> KTipExtensionConfig::FindColor(std::string_view colorId) const {
  const std::string id = fmt::format("Ktip{}", colorId);
  for (const Asset<StrandConfig>& color : strandConfigs) {
    if (color->id == id) return color;
  }
  return nullptr;
}

// The first entry that lists the final style wins, so the order of `albedoConfigs` matters if a
// style appears twice.
Asset<Texture> KTipExtensionConfig::FindAlbedo(const StageConfig& stage) const {
  for (const KitpStrandsAlbedoConfig& albedo : albedoConfigs) {
    if (HoldsFinalStyle(albedo.hairIds, stage)) return albedo.albedoTexture;
  }
  return nullptr;
}

bool KTipExtensionConfig::IsOneToOne(const StageConfig& stage) const {
  return HoldsFinalStyle(oneToOneHairIDList, stage);
}

// `pointCount` must be above 0. With a multiplier of 1, 2 of 3 gives 66.67 and returns 66. With
// 1.25, 9 of 10 gives 112.5 and is capped at 100.
int KTipExtensionConfig::Accuracy(int correctCount, int pointCount) const {
  // Dividing last keeps a whole percentage from coming out a hair too low.
  const float percent = static_cast<float>(correctCount * 100) / static_cast<float>(pointCount);
  return static_cast<int>(Clamp(correctPercentMultiplier * percent, 0, 100));
}

void KTipExtensionConfig::PlaceStrand(SceneObject& strand, const KTipPointList& layout,
                                      int pointIndex) const {
  const SceneObject& point = *layout.pointTransform.at(pointIndex);
  strand.SetPosition(point.Position() + point.Right() * spawnOffset);
  // Such a point ignores both its own yaw and the pitch and roll from the config. The offset along
  // the right axis still applies.
  if (layout.pointViews.at(pointIndex)->rotationZeroed) return strand.SetLocalRotation(kNoRotation);
  strand.SetEuler({spawnRotaionConstraint.x, point.Euler().y, spawnRotaionConstraint.z});
}

void KTipExtensionConfig::AddKtipColorsToMaterial(const StageConfig& stage,
                                                  std::span<const Ref<Renderer>> renderers) const {
  // A colour's place in the stage's list selects its shader property. An unknown colour is skipped
  // without moving the others up: if index 1 is unknown, index 2 still uses property 2.
  for (size_t index = 0; index < stage.ktipColorsId.size(); ++index) {
    const Asset<StrandConfig> type = FindColor(stage.ktipColorsId[index]);
    if (!type) continue;
    const PropertyId property = ktipColorProperty.at(index);
    for (const Ref<Renderer>& renderer : renderers) {
      for (size_t slot = 0; slot < renderer->materials.size(); ++slot) {
        renderer->OwnMaterial(slot).SetColor(property, type->material->GetColor(kColorProperty));
      }
    }
  }
}

void KTipExtensionConfig::Check(const Checker& check) const {
  check.That(!toolId.empty(), "toolId", "the game needs a tool");
  check.That(spawnRate > 0, "spawnRate", "it must be above 0");
  check.That(!pointList.empty(), "pointList", "the game needs a layout");
  check.That(!strandForHair.empty(), "strandForHair", "the game needs strands");
  check.Unique(strandConfigs, "strandConfigs", [](const Asset<StrandConfig>& color) { return color->id; });

  // The checks below walk through every layout and its groups, and run only in an audit of the
  // content.
  if (!Content::Get().IsAuditing()) return;
  check.Unique(pointList, "pointList", [](const Template<KTipPointList>& layout) { return layout->id; });
  for (const Template<KTipPointList>& layout : pointList) {
    const std::string tooFew = fmt::format("there are too few for the layout \"{}\"", layout->id);
    for (const Ref<KTipPointGroup>& group : layout->pointGroups) {
      // The game service reads both camera lists at these indices whenever a group becomes
      // current.
      check.That(IndexOf(group->cameraYIndex) < cameraYConfigs.size(), "cameraYConfigs", tooFew);
      check.That(IndexOf(group->cameraXIndex) < cameraXConfigs.size(), "cameraXConfigs", tooFew);
    }
  }
}

void KTipExtensionConfig::CheckStage(const StageConfig& stage, const Checker& check) const {
  if (!HasState(stage, EGameplayState::KTipExtension)) return;
  // `ChooseById` alone does not tell whether the id matched, so the id of its result is compared
  // next.
  const KTipPointList& layout = *ChooseById(pointList, stage.ktipId);
  check.That(layout.id == stage.ktipId, "ktipId", "there is no such layout");
  check.That(stage.noReferenceKtipLevel || !stage.ktipReferenceSprites.empty(), "ktipReferenceSprites",
             "the player needs a picture to match");

  // `AddKtipColorsToMaterial` reads one property for each known colour, and an index past the end
  // of the list would throw.
  check.That(stage.ktipColorsId.size() <= ktipColorProperty.size(), "ktipColorsId",
             "the hair cannot show so many colours");
  for (const std::string& id : stage.ktipColorsId) {
    check.That(static_cast<bool>(FindColor(id)), "ktipColorsId",
               fmt::format("there is no colour \"{}\"", id));
  }
  // The window paints each colour index in a channel of its own.
  if (const size_t colors = stage.ktipColorsId.size(); colors > 0) {
    // Only the highest index is registered: three colours register "2". The condition above keeps
    // `colors - 1` from wrapping round when there are none.
    IdLedger::Use(typeid(KTipColorChannel), std::to_string(colors - 1), check, "ktipColorsId",
                  fmt::format("the K-tip window has paints for fewer than {} colours", colors));
  }
  for (const Ref<KTipPointGroup>& group : layout.pointGroups) {
    check.That(IndexOf(group->colorIndex) < stage.ktipColorsId.size(), "ktipColorsId",
               "the layout asks for more colours");
  }

  const auto& lengths =
      ChooseByFinalHairstyle(strandForHair, &KtipStrandForHair::hairIds, stage).strandConfig;
  // `hairStrandIndex` selects from the lengths chosen for this final style, so one layout can suit
  // one style and fail with another. With three lengths, 0 to 2 are valid.
  for (const Ref<KTipPointView>& view : layout.pointViews) {
    check.That(view->hairStrandIndex >= 0 && view->hairStrandIndex < std::ssize(lengths), "hairFinal",
               "it has fewer strand lengths than the layout asks for");
  }
  // The list that must be filled depends on the painting mode: `oneToOneRends` for one-to-one
  // styles, `meshFilters` for the rest.
  const auto* painter = stage.hairFinal->prefab->Owner().GetInChildren<VertexPeinting>(EInclude::InactiveToo);
  check.That(painter && !(IsOneToOne(stage) ? painter->oneToOneRends.empty() : painter->meshFilters.empty()),
             "hairFinal", "it has nothing for K-tips to paint");
}

}  // namespace tresses
