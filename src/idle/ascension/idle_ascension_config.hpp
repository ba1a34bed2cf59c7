/*
 * Holds the data for the salon map and for the dialogues that follow a completed salon, and binds
 * each set together with the service that goes with it. The two installers are independent in
 * form, but the map's service takes the narration service in its Construct, so both bindings are
 * needed.
 */
#pragma once

#include "idle/ascension/idle_ascension_item_button_view.hpp"
#include "idle/narration/idle_narration_config.hpp"
#include "platform/content/id.hpp"
#include "platform/inject/installer.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

struct IdleAscensinConfig : Config {
  /// One entry of the map.
  Template<IdleAscensionItemButtonView> item;

  REFLECT(IdleAscensinConfig, item)
};

struct IdleAscensionSalonAndDialogue {
  Id<IdleSalonData> salonID;
  // Dereferenced as soon as its salon is narrated, so a listed salon needs one.
  Asset<IdleDialogueConfig> dialogueConfig;

  REFLECT(IdleAscensionSalonAndDialogue, salonID, dialogueConfig)
};

struct IdleAscensionNarrationConfig : Config {
  /// A salon that is not listed is completed without a word.
  std::vector<IdleAscensionSalonAndDialogue> salonAndDialogues;

  // Rejects a salon that is listed twice.
  void Check(const Checker& check) const override;

  REFLECT(IdleAscensionNarrationConfig, salonAndDialogues)
};

struct IdleAscensionInstaller : Installer {
  Asset<IdleAscensinConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(IdleAscensionInstaller, config)
};

struct IdleAscensionNarrationInstaller : Installer {
  Asset<IdleAscensionNarrationConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(IdleAscensionNarrationInstaller, config)
};

}  // namespace tresses
