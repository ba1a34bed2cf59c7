/*
 * Rejects tying settings with which a switch of the hair could not run to its end.
 */
#include "hair/tying/hair_tying_config.hpp"

#include "hair/tying/hair_tying_views.hpp"
#include "platform/render/particles/particle_system.hpp"

namespace tresses {

REGISTER_TYPE(HairTyingConfig);

void HairTyingConfig::Check(const Checker& check) const {
  check.That(path.Evaluate(1) >= 1, "path", "must reach 1, or the hands never tie");
  // At 0 the progress would stand still, and below 0 the clamp would hold it at its start.
  check.That(moveSpeedTie > 0, "moveSpeedTie", "must be above 0");
  check.That(moveSpeedUntie > 0, "moveSpeedUntie", "must be above 0");
}

}  // namespace tresses
