/*
 * Keeps the table from state to resolver, which `Add` fills, and answers the sequencer and the
 * content audit from it.
 */
#include "flow/gameplay_states/mini_games.hpp"

#include "platform/core/log.hpp"
#include "platform/render/residency.hpp"

namespace tresses {

std::map<EGameplayState, MiniGames::Resolver>& MiniGames::Resolvers() {
  // Built on first use, so registrations made by static initialisers in other source files find it
  // ready, whatever order they run in.
  static std::map<EGameplayState, Resolver> resolvers;
  return resolvers;
}

IGameplayState* MiniGames::Resolve(EGameplayState state, Container& container) {
  const auto found = Resolvers().find(state);
  return found == Resolvers().end() ? nullptr : found->second(container);
}

void MiniGames::OwnContent(EGameplayState state, std::string_view config) {
  Residency::Own(EnumName(state), config);
}

void MiniGames::Audit(EGameplayState state, const Checker& check, std::string_view field) {
  check.That(Resolvers().contains(state), field, fmt::format("{} has no mini-game", EnumName(state)));
}

}  // namespace tresses
