#pragma once

#include "platform/content/config.hpp"
#include "platform/core/math.hpp"

namespace tresses {

/// Names the camera state: "Path" followed by this.
REFLECTED_ENUM(HairExtensionCameraPreset, Back, BackTop, Left, Right, Front)
/// The Euler axis that an angle is written to, and the way in which the stick turns it.
REFLECTED_ENUM(HairExtensionRotationInput, X, Y, Z, XInverse, YInverse, ZInverse)

struct HairExtensionAxisToVector3 {
  /// The component of a vector. Fails for a value without a name.
  static int IndexOf(HairExtensionRotationInput input);
  static int SignOf(HairExtensionRotationInput input) {
    return input < HairExtensionRotationInput::XInverse ? 1 : -1;
  }
};

/// Degrees a second at a speed factor of 1.
inline constexpr float kDegreesPerSpeed = 100;

/// In degrees. The camera runs down from x to y; for a tool pivot x is the lower bound.
struct HairExtensionPathBoundsConfig : Config {
  Vec2 horizontalRange{0}, verticalRange{0};

  REFLECT(HairExtensionPathBoundsConfig, horizontalRange, verticalRange)
};

/// Factors of `kDegreesPerSpeed`.
struct HairExtensionPivotSpeedConfig : Config {
  float horizontalSpeed = 0, verticalSpeed = 0;

  REFLECT(HairExtensionPivotSpeedConfig, horizontalSpeed, verticalSpeed)
};

struct HairExtensionRotationPresetConfig : Config {
  HairExtensionRotationInput horizontalInputPivot{}, verticalInputPivot{};
  HairExtensionRotationInput horizontalInputCamera{}, verticalInputCamera{};

  REFLECT(HairExtensionRotationPresetConfig, horizontalInputPivot, verticalInputPivot, horizontalInputCamera,
          verticalInputCamera)
};

/// How the camera goes round the head on one path.
struct HairExtensionCameraConfig : Config {
  Vec3 offset = kZero;  ///< Euler degrees; the game writes the orbit here
  /// Metres added to the state's distance: while placing, and with the finger up.
  float cameraZoomIn = 0, cameraZoomOut = 0;
  float cameraYStart = 0;  ///< degrees of pitch
  Asset<HairExtensionPathBoundsConfig> cameraBounds;
  HairExtensionCameraPreset cameraPreset = HairExtensionCameraPreset::Back;

  std::string StateId() const { return "Path" + std::string(EnumName(cameraPreset)); }
  void Check(const Checker& check) const override;

  REFLECT(HairExtensionCameraConfig, offset, cameraZoomIn, cameraZoomOut, cameraYStart, cameraBounds,
          cameraPreset)
};

}  // namespace tresses
