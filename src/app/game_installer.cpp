#include "app/game_installer.hpp"

namespace tresses {

REGISTER_TYPE(GameInstaller);

/// Only here are both the stages and the games known. A feature's config that has a `CheckStage` is asked
/// about every stage.
void GameInstaller::Check(const Checker&) const {
  IdLedger::IncludeUsesFromCode();
  if (!Content::Get().IsAuditing()) return;
  const auto audit = [](const auto& installer, const Asset<StageConfig>& stage) {
    const Checker check(std::string(stage.Path()), "");
    if constexpr (requires { installer.config->CheckStage(*stage, check); }) {
      Content::Get().Audit([config = installer.config, stage, check] { config->CheckStage(*stage, check); });
    } else if constexpr (requires { installer._config->CheckStage(*stage, check); }) {
      Content::Get().Audit([config = installer._config, stage, check] { config->CheckStage(*stage, check); });
    }
  };
  for (const Asset<StagesSet>& set : stages.stagesSets) {
    for (const Asset<StageConfig>& stage : set->stages) {
      ForEachField<GameInstaller>([&](auto feature) { audit(this->*feature.pointer, stage); });
    }
  }
}

void GameInstaller::InstallBindings(Container& container) {
  ForEachField<GameInstaller>([&](auto feature) { (this->*feature.pointer).InstallBindings(container); });
}

}  // namespace tresses
