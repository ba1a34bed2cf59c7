#pragma once

#include <map>

#include "flow/gameplay_states/gameplay_state.hpp"
#include "platform/inject/container.hpp"

/// Announces that the service bound to `Interface`, which is an `IGameplayState`, plays a state:
/// `REGISTER_MINI_GAME(HairCutting, IHairCuttingService);`. It stands once, beside the game's installer.
#define REGISTER_MINI_GAME(State, Interface)             \
  [[maybe_unused]] static const bool miniGameOf##State = \
      ::tresses::MiniGames::Add<Interface>(::tresses::EGameplayState::State)

namespace tresses {

/// Which states have a game. The sequencer and the content audit both go by this.
class MiniGames {
 public:
  template <class Interface>
  static bool Add(EGameplayState state) {
    const Resolver resolve = [](Container& container) -> IGameplayState& {
      return dynamic_cast<IGameplayState&>(container.Resolve<Interface>());
    };
    return Resolvers().emplace(state, resolve).second;
  }

  static bool Any() { return !Resolvers().empty(); }
  static bool Has(EGameplayState state) { return Resolvers().count(state) > 0; }
  static IGameplayState& Resolve(EGameplayState state, Container& container) {
    return Resolvers().at(state)(container);
  }

 private:
  using Resolver = IGameplayState& (*)(Container&);

  static std::map<EGameplayState, Resolver>& Resolvers() {
    static std::map<EGameplayState, Resolver> resolvers;
    return resolvers;
  }
};

}  // namespace tresses
