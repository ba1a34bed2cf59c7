#pragma once

#include <array>
#include <map>
#include <string_view>

#include "flow/gameplay_states/gameplay_state.hpp"
#include "platform/content/content_error.hpp"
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
  /// The states that can have one, in the order in which the sequencer asks for their services.
  static constexpr std::array kOrder{EGameplayState::WigMaster,     EGameplayState::HairExtensionPath,
                                     EGameplayState::KTipExtension, EGameplayState::HairColoring,
                                     EGameplayState::HairBraiding,  EGameplayState::HairCutting,
                                     EGameplayState::Accessory,     EGameplayState::Customization};

  template <class Interface>
  static bool Add(EGameplayState state) {
    const Resolver resolve = [](Container& container) -> IGameplayState* {
      return &dynamic_cast<IGameplayState&>(container.Resolve<Interface>());
    };
    return Resolvers().emplace(state, resolve).second;
  }

  /// What the game of `state` places, as its `config` names it, such as its paths, pieces and strands, is
  /// the game's: those meshes wait outside the stages that play it, and are ready in those that do.
  static void OwnContent(EGameplayState state, std::string_view config);
  /// Null for a state without a game.
  static IGameplayState* Resolve(EGameplayState state, Container& container);
  /// Reports `field` when `state` has no game.
  static void Audit(EGameplayState state, const Checker& check, std::string_view field);

 private:
  using Resolver = IGameplayState* (*)(Container&);

  static std::map<EGameplayState, Resolver>& Resolvers();
};

}  // namespace tresses
