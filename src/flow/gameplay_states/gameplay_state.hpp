#pragma once

#include "platform/content/reflect.hpp"

namespace tresses {

/// The kinds of mini-game that a stage can list. `HairCurling` and `KoreanPop` have no game.
REFLECTED_ENUM(EGameplayState, None, HairExtensionPath, WigMaster, HairCutting, HairCurling, KoreanPop,
               KTipExtension, HairColoring, HairBraiding, Accessory, Customization)

/// What the sequencer needs of a mini-game. The game ends itself with `WinCurrentState`.
class IGameplayState {
 public:
  virtual ~IGameplayState() = default;

  /// Shows the tools and windows.
  virtual void Begin() = 0;
  /// Puts them away.
  virtual void End() = 0;
};

}  // namespace tresses
