#pragma once

#include "platform/inject/installer.hpp"
#include "platform/render/texture.hpp"

namespace tresses {

/// One thing that the player is told. Its texts show as they are written, in any language.
struct TutorialStateConfig : Config {
  std::string id;
  int stageId = 0;
  float startDelay = 0;  ///< seconds of game time from the stage's start
  /// Stops game time until the player has finished the step.
  bool pauseGame = true;
  bool blockInput = true;  ///< a note for authors: it is the windows that block
  bool showWindow = false;
  std::string windowTitle, windowBody;
  Optional<Asset<Texture>> windowImage;
  bool showPopUp = false;
  std::string popUpText;

  void Check(const Checker& check) const override;

  REFLECT(TutorialStateConfig, id, stageId, startDelay, pauseGame, blockInput, showWindow, windowTitle,
          windowBody, windowImage, showPopUp, popUpText)
};

struct TutorialConfig : Config {
  /// The steps of one stage stand together, the earliest first.
  std::vector<Asset<TutorialStateConfig>> states;

  void Check(const Checker& check) const override;

  REFLECT(TutorialConfig, states)
};

struct TutorialInstaller : Installer {
  Asset<TutorialConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(TutorialInstaller, config)
};

}  // namespace tresses
