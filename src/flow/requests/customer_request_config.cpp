/*
 * Registers the request configs and checks that a request has something to show and enough tints.
 */
#include "flow/requests/customer_request_config.hpp"

namespace tresses {

REGISTER_TYPE(CustomerRequestConfig);
REGISTER_TYPE(CustomerRequestsConfig);

void CustomerRequestConfig::Check(const Checker& check) const {
  check.That(phoneSprite || !dialogue.empty(), "dialogue", "a request without a phone picture needs words");
  const bool coloring = promptState == EGameplayState::HairColoring;
  // Spare tints pass; the prompt view reads tint i for icon i with `at`, which throws past the
  // end.
  check.That((coloring ? colorIds.size() : promptImagesColors.size()) >= promptImages.size(),
             coloring ? "colorIds" : "promptImagesColors", "each prompt image needs a tint");
}

}  // namespace tresses
