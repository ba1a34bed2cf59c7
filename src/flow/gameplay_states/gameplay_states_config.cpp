/*
 * Answers what wait and which icon belong to a state. `Initialize` copies the config's lists into
 * maps keyed by state, and the lookups read only those maps. It has to run first: before it, both
 * delay lookups give the defaults and the icon lookup fails. `Check` reads the lists themselves,
 * so it does not depend on that.
 */
#include "flow/gameplay_states/gameplay_states_config.hpp"

#include "flow/progress_strip/gameplay_state_widget.hpp"
#include "platform/content/id.hpp"

namespace tresses {
namespace {

float DelayOr(const std::map<EGameplayState, float>& delays, EGameplayState state, float otherwise) {
  const auto found = delays.find(state);
  return found == delays.end() ? otherwise : found->second;
}

}  // namespace

REGISTER_TYPE(GameplayStatesConfig);

void GameplayStatesConfig::Initialize() {
  // Were a state listed twice, the later entry would win here; `Check` demands unique states in
  // all three lists.
  for (const GameplayStateDelay& entry : customEnterStateDelays) _delayPerState[entry.state] = entry.delay;
  for (const GameplayStateDelay& entry : customEndGameOnStateDelays) {
    _delayGameEndPerState[entry.state] = entry.delay;
  }
  for (const GameplayStateData& entry : states) _stateIcons[entry.state] = entry.sprite;
}

float GameplayStatesConfig::GetEnterDelayForState(EGameplayState state) const {
  return DelayOr(_delayPerState, state, defaultEnterStateDelay);
}

float GameplayStatesConfig::GetEndGameDelayForState(EGameplayState state) const {
  return DelayOr(_delayGameEndPerState, state, defaultEndGameDelay);
}

// The reference points into `_stateIcons`, so it lives no longer than the config.
const Asset<Texture>& GameplayStatesConfig::GetSpriteForState(EGameplayState state) const {
  const auto found = _stateIcons.find(state);
  if (found == _stateIcons.end()) Fail("the state {} has no icon", EnumName(state));
  return found->second;
}

void GameplayStatesConfig::Check(const Checker& check) const {
  const auto stateOf = [](const auto& entry) { return EnumName(entry.state); };
  check.Unique(states, "states", stateOf);
  check.Unique(customEnterStateDelays, "customEnterStateDelays", stateOf);
  check.Unique(customEndGameOnStateDelays, "customEndGameOnStateDelays", stateOf);
  for (const GameplayStateData& entry : states) OfferId<GameplayStateData>(stateOf(entry));
}

}  // namespace tresses
