#pragma once

#include <string>
#include <vector>

#include "platform/content/id.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

class CustomersPath;
class CustomerView;
struct VoiceOverClipConfig;

/// An animator trigger that fires on the way along a path.
struct CustomerAnimationKey {
  Id<CustomersPath> pathId;
  float triggerTime = 0;  ///< seconds after the path was started
  std::string triggerId;

  REFLECT(CustomerAnimationKey, pathId, triggerTime, triggerId)
};

struct CustomerAnimationConfig : Config {
  /// Of the keys that are due in one frame, only the first fires.
  std::vector<CustomerAnimationKey> animationKeys;

  REFLECT(CustomerAnimationConfig, animationKeys)
};

struct CustomerConfig : Config {
  std::string id;
  Template<CustomerView> prefab;
  Asset<CustomerAnimationConfig> animationConfig;
  /// What she says at the desk, and about a good and a poor result.
  Optional<Asset<VoiceOverClipConfig>> voiceOverConfig, endLevelPositiveVoiceOverConfig,
      endLevelNegativeVoiceOverConfig;

  REFLECT(CustomerConfig, id, prefab, animationConfig, voiceOverConfig, endLevelPositiveVoiceOverConfig,
          endLevelNegativeVoiceOverConfig)
};

}  // namespace tresses
