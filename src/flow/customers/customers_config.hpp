#pragma once

#include "flow/customers/customer_chair.hpp"
#include "flow/customers/customer_config.hpp"
#include "flow/customers/customers_path.hpp"
#include "flow/gameplay_states/gameplay_state.hpp"

namespace tresses {

/// Delays are seconds, and rotations are Euler angles.
struct CustomersConfig : Config {
  std::vector<Asset<CustomerConfig>> customers;
  std::vector<Template<CustomersPath>> pathPrefabs;
  Template<CustomerChair> chairPrefab;
  Vec3 spawnPosition = kZero;
  float pathProgressSpeed = 4;  ///< path points a second
  /// From when she starts to leave until she is gone.
  float despawnDelay = 3;
  /// From when she starts to get up until she reacts.
  float levelEndAnimationDelay = 0.5f;
  float chairRotationSpeed = 2;  ///< turns a second
  /// From the stage's start until the chair turns.
  float chairRotationDelaySitDown = 0.875f;
  Vec3 chairRotationIdle = kZero;
  Vec3 chairRotationGameplay = kZero;
  /// States that are played with the chair at rest. When one is the last, she stays seated.
  std::vector<EGameplayState> chairRotationSkippedStates;
  /// Animator triggers to pick from.
  std::vector<std::string> faceReactionsSuccess, faceReactionsFailure;
  float minimumFaceAnimationDelay = 3;
  /// How long her eyes hold a direction.
  float randomLookDirectionDelay = 2;

  void Initialize();
  /// Fails for an unknown id.
  const Asset<CustomerConfig>& GetCustomerConfig(std::string_view id) const;

  void Check(const Checker& check) const override;

  REFLECT(CustomersConfig, customers, pathPrefabs, chairPrefab, spawnPosition, pathProgressSpeed,
          despawnDelay, levelEndAnimationDelay, chairRotationSpeed, chairRotationDelaySitDown,
          chairRotationIdle, chairRotationGameplay, chairRotationSkippedStates, faceReactionsSuccess,
          faceReactionsFailure, minimumFaceAnimationDelay, randomLookDirectionDelay)

 private:
  NameMap<Asset<CustomerConfig>> _customersById;
};

}  // namespace tresses
