#pragma once

#include <vector>

#include "platform/content/config.hpp"
#include "platform/host/input.hpp"

namespace tresses {

struct PlayerControlConfig : Config {
  /// The keys that `OnPhysicalButtonPressed` reports.
  std::vector<EKey> handledPhysicalButtons;
  bool useJoystick = true;
  float joystickSize = 0.2f;       ///< the stick's radius, in screen heights
  float joystickDeadZone = 0.01f;  ///< screen heights
  bool useDrag = true;
  float dragAmplitude = 1;

  void Check(const Checker& check) const override {
    check.That(joystickSize > 0, "joystickSize", "it must be above 0");
  }

  REFLECT(PlayerControlConfig, handledPhysicalButtons, useJoystick, joystickSize, joystickDeadZone, useDrag,
          dragAmplitude)
};

}  // namespace tresses
