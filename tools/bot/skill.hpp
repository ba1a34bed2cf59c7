#pragma once

#include <memory>

#include "bot/hands.hpp"
#include "flow/gameplay_states/gameplay_state.hpp"

/// Teaches the bot a mini-game: `REGISTER_SKILL(HairCutting, CuttingSkill);`. Skills live in skills/.
#define REGISTER_SKILL(State, Type)                   \
  [[maybe_unused]] static const bool skillOf##State = \
      ::tresses::bot::Skills::Add<Type>(::tresses::EGameplayState::State)

namespace tresses::bot {

/// How one mini-game is played. A new one is made each time its state starts.
///
/// Each call looks at the game as it is now and does one small thing, or nothing. Between two calls the
/// monkey may have done anything, so a skill relies on what it sees, not on what it did before.
class Skill {
 public:
  virtual ~Skill() = default;

  /// Meets the request and earns every star.
  virtual void PlayCarefully(Hands& hands) = 0;
  /// Picks wrong, lifts the finger, passes early and spends what it can, but does finish.
  virtual void PlayCarelessly(Hands& hands) = 0;
};

class Skills {
 public:
  template <class Type>
  static bool Add(EGameplayState state) {
    return Makers()
        .emplace(state, []() -> std::unique_ptr<Skill> { return std::make_unique<Type>(); })
        .second;
  }

  static std::unique_ptr<Skill> Make(EGameplayState state) {
    if (Makers().count(state) == 0) Fail("the bot cannot play {}", EnumName(state));
    return Makers().at(state)();
  }

 private:
  using Maker = std::unique_ptr<Skill> (*)();

  static std::map<EGameplayState, Maker>& Makers() {
    static std::map<EGameplayState, Maker> makers;
    return makers;
  }
};

}  // namespace tresses::bot
