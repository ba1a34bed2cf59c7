#pragma once

#include <optional>

#include "flow/camera/camera_config.hpp"
#include "idle/narration/idle_narration_config.hpp"
#include "idle/salons/idle_salon_set_view.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

/// One salon of the chain.
struct IdleSalonData : Config {
  /// Its key in saves, and the translation key of its name.
  std::string salonId;
  Template<IdleSalonSetView> salonPrefab;
  Asset<CameraStateConfig> salonCamConfigZoomIn;
  bool isUnlockedAtStart = false;
  /// On the map.
  Asset<Texture> backgroundImage;
  /// On the HUD's lock panel.
  Asset<Texture> lockStateIcon;

  void Check(const Checker& check) const override;

  REFLECT(IdleSalonData, salonId, salonPrefab, salonCamConfigZoomIn, isUnlockedAtStart, backgroundImage,
          lockStateIcon)
};

struct IdleSalonSaveData {
  std::optional<std::string> salonID;
  bool isUnlocked = false;

  REFLECT(IdleSalonSaveData, salonID, isUnlocked)
};

/// A saved document: the names and the order of the fields are its format.
struct IdleSalonSaveDataList {
  std::vector<IdleSalonSaveData> salonData;

  REFLECT(IdleSalonSaveDataList, salonData)
};

struct IdleSalonSaveConfig : Config {
  /// Replaced at every load.
  IdleSalonSaveDataList saveData;

  REFLECT(IdleSalonSaveConfig, saveData)
};

struct IdleSalonConfig : Config {
  std::string simulationSceneName = "Studio";
  /// Takes that scene's place during an interlude.
  std::string sceneName;
  /// The stage whose interlude lets the player choose a name sign.
  int nameSalonOnStage = 0;
  Asset<IdleSalonSaveConfig> idleSalonSaveConfig;
  /// A salon's place here is its index.
  std::vector<Asset<IdleSalonData>> list_idleSalonData;
  /// Seconds for which `salonNameCam` shows the new sign.
  int cameraDelayForSalonName = 2;
  Asset<CameraStateConfig> salonNameCam;
  /// Plays at the first look at the unlocked salon "NewYork".
  Asset<IdleDialogueConfig> NyOnboardDialogue;
  /// Seconds between the steps in which the HUD appears.
  float mapButtonDelay = 0, nextButtonDelay = 0, arrowButtonDelay = 0;

  int SalonCount() const { return static_cast<int>(list_idleSalonData.size()); }
  /// Fails when there is no such salon.
  const IdleSalonData& Salon(int index) const;
  void Check(const Checker& check) const override;

  REFLECT(IdleSalonConfig, simulationSceneName, sceneName, nameSalonOnStage, idleSalonSaveConfig,
          list_idleSalonData, cameraDelayForSalonName, salonNameCam, NyOnboardDialogue, mapButtonDelay,
          nextButtonDelay, arrowButtonDelay)
};

struct IdleSalonNamesConfig : Config {
  /// The signs, by name index.
  std::vector<Template<IdleSalonNameView>> nameView;

  void Check(const Checker& check) const override;

  REFLECT(IdleSalonNamesConfig, nameView)
};

}  // namespace tresses
