#pragma once

#include "platform/ui/label.hpp"

namespace tresses {

/// Marks the button of an item that has yet to be bought: its lock, its cost, and whether that is too much.
inline void ShowPrice(SceneObject& locked, Label& costLabel, SceneObject& noCash, int cost, int goldAmount) {
  locked.SetActive(true);
  costLabel.Format("{}", cost);
  noCash.SetActive(goldAmount < cost);
}

}  // namespace tresses
