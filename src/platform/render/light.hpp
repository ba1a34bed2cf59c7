#pragma once

#include "platform/scene/component.hpp"

namespace tresses {

/// The key light, which shines along its object's forward axis, and the ambient light that goes with it.
/// The one that was enabled last lights everything; with none, a light with these defaults does.
class Light final : public Component {
 public:
  Color color{1, 0.973f, 0.931f};
  float intensity = 1;
  Color skyColor{0.798f, 0.792f, 0.843f};     ///< ambient light on what faces up
  Color groundColor{0.773f, 0.701f, 0.708f};  ///< and on what faces down
  /// Ignores the object's rotation and shines over the camera's left shoulder, as a photographer would set
  /// it, so that a face is never in shade from whichever side it is seen.
  bool followsCamera = true;

  /// Null when none is enabled.
  static const Light* Current();

  /// The direction towards the light, for a camera that is turned by `view`.
  Vec3 DirectionFrom(Quat view) const;

  REFLECT(Light, color, intensity, skyColor, groundColor, followsCamera)

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace tresses
