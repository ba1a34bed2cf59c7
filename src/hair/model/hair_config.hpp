#pragma once

#include <string>
#include <vector>

#include "platform/content/id.hpp"
#include "platform/render/material.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

class HairBaseView;
class HairView;

/// The style that she comes with, the one tied out of the way, and the one that she leaves with.
REFLECTED_ENUM(EHairType, None, Initial, Lifted, Final)

/// One hairstyle. An `Id<HairBaseConfig>` names a final one.
struct HairBaseConfig : Config {
  std::string id;  ///< unique within its type
  std::string uiName;
  EHairType type = EHairType::None;
  Template<HairBaseView> prefab;
  /// The icon of its choice button, and the picture to work towards.
  Optional<Asset<Texture>> uiSprite, uiReference;
  bool replaceOnlyFirstMaterial = false;
  /// Whether the change to this style is played with hands, sound and camera.
  bool revealShow = true;
  float hairLength = 0.4f;  ///< metres below where the hands start
  bool revealPlayParticles = true;

  REFLECT(HairBaseConfig, id, uiName, type, prefab, uiSprite, uiReference, replaceOnlyFirstMaterial,
          revealShow, hairLength, revealPlayParticles)
};

struct HairColorConfig : Config {
  std::string id;
  Color topColor, specColor;
  /// Shared by all the styles of one hair.
  Asset<Material> material;

  REFLECT(HairColorConfig, id, topColor, specColor, material)
};

struct HairConfig : Config {
  Template<HairView> prefab;
  std::vector<Asset<HairBaseConfig>> _hairBases;
  std::vector<Asset<HairColorConfig>> hairColors;
  /// Whether the sway stops by itself, and after how many seconds.
  bool displacementTimeLimited = true;
  float displacementTimeLimit = 4;
  /// The move in one frame that gives the full sway, in metres.
  float maxDisplacementDistance = 0.2f;
  /// Per second.
  float displacementDamping = 0.33f, forceLerp = 5, directionLerp = 5;

  void Initialize();
  /// None for the type `None`. Fails when any other type has no style of that id.
  Asset<HairBaseConfig> GetHairBase(EHairType type, std::string_view id) const;
  /// The first listed style with the same id, or none.
  Asset<HairBaseConfig> GetHairBase(const HairBaseConfig& hairBaseConfig) const;

  void Check(const Checker& check) const override;

  REFLECT(HairConfig, prefab, _hairBases, hairColors, displacementTimeLimited, displacementTimeLimit,
          maxDisplacementDistance, displacementDamping, forceLerp, directionLerp)

 private:
  std::map<EHairType, NameMap<Asset<HairBaseConfig>>> _stylesByType;
};

}  // namespace tresses
