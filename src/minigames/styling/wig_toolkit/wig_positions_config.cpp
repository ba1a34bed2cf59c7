/*
 * Registers the config that holds a bone chain's saved pose.
 */
#include "minigames/styling/wig_toolkit/wig_positions_config.hpp"

namespace tresses {

REGISTER_TYPE(WigPositionsConfig);

}  // namespace tresses
