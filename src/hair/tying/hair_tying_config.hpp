#pragma once

#include <vector>

#include "flow/gameplay_states/gameplay_state.hpp"
#include "hair/model/hair_config.hpp"
#include "platform/content/curve.hpp"

namespace tresses {

class HairTyingHands;
class ParticleSystem;

/// The hair changes to `type` when `state` is about to start.
struct HairTypeInState {
  EHairType type = EHairType::None;
  EGameplayState state = EGameplayState::None;

  REFLECT(HairTypeInState, type, state)
};

/// The tying's progress runs from 0, hanging, to 1, tied up. Times are seconds.
struct HairTyingConfig : Config {
  std::vector<HairTypeInState> hairTypesInStates;
  Template<ParticleSystem> switchHairParticles;
  Template<HairTyingHands> handsPrefab;
  /// From the progress to how far the lifted style shows, and to the bun's size.
  Curve path, bunScale;
  /// Where the hands end up, and where they would start on hair of no length.
  Vec3 offsetTop = kZero, offsetBottom = kZero;
  float moveSpeedTie = 0.4f, moveSpeedUntie = 0.6f;  ///< progress a second
  /// Before the hair starts to move.
  float delay = 0.5f;
  /// The swing of hair that was let down.
  float pushPhysicsForce = 0.75f, pushPhysicsTime = 1, pushPhysicsDelay = 2;

  void Check(const Checker& check) const override;

  REFLECT(HairTyingConfig, hairTypesInStates, switchHairParticles, handsPrefab, path, bunScale, offsetTop,
          offsetBottom, moveSpeedTie, moveSpeedUntie, delay, pushPhysicsForce, pushPhysicsTime,
          pushPhysicsDelay)
};

}  // namespace tresses
