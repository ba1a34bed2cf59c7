#pragma once

#include <string>
#include <vector>

#include "flow/gameplay_states/gameplay_state.hpp"
#include "hair/model/hair_config.hpp"

namespace tresses {

/// What a customer wants.
struct CustomerRequestConfig : Config {
  std::string id;  ///< a note for authors
  /// The text of her speech bubble.
  std::string dialogue;
  /// What the player's choice is compared with.
  std::string conditionId;
  /// With this she shows her phone instead of speaking.
  Optional<Asset<Texture>> phoneSprite;
  /// The state that shows the prompt and tests the request.
  EGameplayState promptState = EGameplayState::None;
  std::vector<Asset<Texture>> promptImages;
  /// The icons' tints, one for each. A colouring prompt takes them from `colorIds` instead.
  std::vector<Color> promptImagesColors;
  std::vector<Asset<HairColorConfig>> colorIds;

  void Check(const Checker& check) const override;

  REFLECT(CustomerRequestConfig, id, dialogue, conditionId, phoneSprite, promptState, promptImages,
          promptImagesColors, colorIds)
};

struct CustomerRequestsConfig : Config {
  std::vector<Asset<CustomerRequestConfig>> customerRequests;
  /// Characters a second, before and after a tap.
  float textFillSpeed = 20, textFillSpeedMax = 200;
  /// Seconds from the request's start until the bubble grows.
  float showDelay = 4;
  float fadeSpeed = 5;  ///< of the bubble's size, per second

  REFLECT(CustomerRequestsConfig, customerRequests, textFillSpeed, textFillSpeedMax, showDelay, fadeSpeed)
};

}  // namespace tresses
