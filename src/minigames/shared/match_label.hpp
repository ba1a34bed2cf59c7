#pragma once

#include "platform/ui/label.hpp"

namespace tresses {

/// Shows `done` out of `total` in whole percent, rounded down, so that only finished work reads 100.
inline void ShowMatch(Label& label, int done, int total) {
  label.Format("Match {}%", total > 0 ? done * 100 / total : 0);
}

}  // namespace tresses
