/*
 * Describes what a customer can wear and where it hangs. The main config lists types, a type lists
 * items, and an item lists pieces, each pairing a template with a bone. Spawn points in the
 * customer's model carry the same bone values, which is how a piece and its place can be matched.
 */
#pragma once

#include "flow/camera/camera_config.hpp"
#include "platform/content/id.hpp"
#include "platform/inject/installer.hpp"
#include "platform/render/texture.hpp"

namespace tresses {

REFLECTED_ENUM(ECustomizationBoneToAttach, Head, Neck)

/// Where in a customer's model the pieces for a bone hang.
class CustomizationSpawnPoint final : public Component {
 public:
  ECustomizationBoneToAttach boneToAttach = ECustomizationBoneToAttach::Head;
  Ref<SceneObject> transformCached;

  // For authoring: the pieces hang on the marked object itself unless another is put in.
  void Reset() { transformCached = Owner(); }

  REFLECT(CustomizationSpawnPoint, boneToAttach, transformCached, Reset)
};

/// The root of one piece.
class CustomizationItemView final : public Component {
 public:
  Ref<SceneObject> transformCached;

  REFLECT(CustomizationItemView, transformCached)
};

// One piece of an item, and the bone that it belongs to.
struct CustomizationItemData {
  ECustomizationBoneToAttach boneToAttach = ECustomizationBoneToAttach::Head;
  Template<CustomizationItemView> itemView;

  REFLECT(CustomizationItemData, boneToAttach, itemView)
};

struct CustomizationItemConfig : Config {
  /// Also the saved key of the purchase.
  std::string itemID;
  int unlockCost = 0;
  Asset<Texture> icon;
  // Several entries let one item put pieces on both head and neck.
  std::vector<CustomizationItemData> itemDatas;

  void Check(const Checker& check) const override;

  REFLECT(CustomizationItemConfig, itemID, unlockCost, icon, itemDatas)
};

struct CustomizationTypeConfig : Config {
  std::string id;
  int unlockLevel = 0;  ///< the stage id from which it can be chosen
  Asset<Texture> unlockedSprite, lockedSprite;
  // Its state id must be known among the camera states, which Check verifies.
  Asset<CameraStateConfig> cameraConfig;
  std::vector<Asset<CustomizationItemConfig>> items;

  void Check(const Checker& check) const override;

  REFLECT(CustomizationTypeConfig, id, unlockLevel, unlockedSprite, lockedSprite, cameraConfig, items)
};

struct CustomizationConfig : Config {
  Id<CameraStateConfig> cameraId;
  // At least one must have an `unlockLevel` of 0 or less, so that a choice exists from the start.
  std::vector<Asset<CustomizationTypeConfig>> itemTypes;
  /// The free ones.
  std::vector<Asset<CustomizationItemConfig>> unlockedItems;

  void Check(const Checker& check) const override;

  REFLECT(CustomizationConfig, cameraId, itemTypes, unlockedItems)
};

// Brings the config to the container from which the services are supplied.
struct CustomizationInstaller : Installer {
  Asset<CustomizationConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(CustomizationInstaller, config)
};

}  // namespace tresses
