#include "flow/gameplay_states/mini_games.hpp"

#include "platform/core/log.hpp"

namespace tresses {

std::map<EGameplayState, MiniGames::Resolver>& MiniGames::Resolvers() {
  static std::map<EGameplayState, Resolver> resolvers;
  return resolvers;
}

IGameplayState* MiniGames::Resolve(EGameplayState state, Container& container) {
  const auto found = Resolvers().find(state);
  return found == Resolvers().end() ? nullptr : found->second(container);
}

void MiniGames::Audit(EGameplayState state, const Checker& check, std::string_view field) {
  const std::string reason = fmt::format("{} has no mini-game", EnumName(state));
  // A stage must list a state, so a program that has no game at all yet could have no valid stage.
  if (Resolvers().empty() && state == kOrder.front()) return Log::Info("{} yet", reason);
  check.That(Resolvers().count(state) > 0, field, reason);
}

}  // namespace tresses
