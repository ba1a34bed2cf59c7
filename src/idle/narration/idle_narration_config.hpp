#pragma once

#include "platform/content/config.hpp"
#include "platform/inject/installer.hpp"
#include "platform/render/texture.hpp"

namespace tresses {

struct LineAndDelay {
  /// A translation key, or the text itself.
  std::string line;
  float delay = 0;  ///< seconds before it is shown

  REFLECT(LineAndDelay, line, delay)
};

struct IdleDialogueConfig : Config {
  std::string actorName;
  /// One for each line.
  std::vector<Asset<Texture>> actorSprites;
  std::vector<LineAndDelay> lines;

  void Check(const Checker& check) const override;

  REFLECT(IdleDialogueConfig, actorName, actorSprites, lines)
};

/// The dialogues of one stage's interlude. Only the naming of the salon and the first-use purchase start the
/// next one, and the HUD hides until the last is over: a list is one dialogue longer than it has such steps.
struct IdleDialogueConfigList : Config {
  int triggerStageId = 0;
  std::vector<Asset<IdleDialogueConfig>> idleDialogueConfigList;

  int Count() const { return static_cast<int>(idleDialogueConfigList.size()); }

  REFLECT(IdleDialogueConfigList, triggerStageId, idleDialogueConfigList)
};

struct IdleNarrationConfig : Config {
  std::vector<Asset<IdleDialogueConfigList>> dialogueList;
  float displaySpeedNormal = 60;  ///< characters per second
  float displaySpeedSkip = 240;   ///< after a tap

  void Check(const Checker& check) const override;

  REFLECT(IdleNarrationConfig, dialogueList, displaySpeedNormal, displaySpeedSkip)
};

struct IdleNarrationInstaller : Installer {
  Asset<IdleNarrationConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(IdleNarrationInstaller, config)
};

}  // namespace tresses
