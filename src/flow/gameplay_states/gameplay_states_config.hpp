#pragma once

#include <map>
#include <vector>

#include "flow/gameplay_states/gameplay_state.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

class GameplayStateWidget;

struct GameplayStateData {
  EGameplayState state = EGameplayState::None;
  Asset<Texture> sprite;

  REFLECT(GameplayStateData, state, sprite)
};

struct GameplayStateDelay {
  EGameplayState state = EGameplayState::None;
  float delay = 0;  ///< seconds

  REFLECT(GameplayStateDelay, state, delay)
};

/// The icons of the states and the waits around them, in seconds.
struct GameplayStatesConfig : Config {
  std::vector<GameplayStateData> states;
  /// One icon of the progress strip, and the piece between two.
  Template<GameplayStateWidget> widgetPrefab;
  Template<> connectorPrefab;
  float enterFirstStateDelay = 0.5f;
  float defaultEnterStateDelay = 2;
  std::vector<GameplayStateDelay> customEnterStateDelays;
  /// From the end of the last state to the stage's finish.
  float defaultEndGameDelay = 2;
  std::vector<GameplayStateDelay> customEndGameOnStateDelays;
  /// Replaces the wait before a state when the hair is tied or untied for it.
  float tyingHairDelay = 8;

  void Initialize();
  float GetEnterDelayForState(EGameplayState state) const;
  float GetEndGameDelayForState(EGameplayState state) const;
  /// Fails for a state without an icon.
  const Asset<Texture>& GetSpriteForState(EGameplayState state) const;

  void Check(const Checker& check) const override;

  REFLECT(GameplayStatesConfig, states, widgetPrefab, connectorPrefab, enterFirstStateDelay,
          defaultEnterStateDelay, customEnterStateDelays, defaultEndGameDelay, customEndGameOnStateDelays,
          tyingHairDelay)

 private:
  std::map<EGameplayState, float> _delayPerState, _delayGameEndPerState;
  std::map<EGameplayState, Asset<Texture>> _stateIcons;
};

}  // namespace tresses
