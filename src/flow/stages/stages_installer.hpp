#pragma once

#include "flow/stages/stage_config.hpp"
#include "platform/inject/installer.hpp"

namespace tresses {

struct StagesInstaller : Installer {
  /// The set to play. When none has this id, the first is played.
  std::string currentSetId = "Control";
  std::vector<Asset<StagesSet>> stagesSets;

  void InstallBindings(Container& container) override;
  void Check(const Checker& check) const override;

  REFLECT(StagesInstaller, currentSetId, stagesSets)
};

}  // namespace tresses
