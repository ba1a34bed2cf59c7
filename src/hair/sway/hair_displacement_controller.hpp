#pragma once

#include <vector>

#include "hair/model/hair_config.hpp"
#include "platform/render/renderer.hpp"

namespace tresses {

/// Measures how the hair's root moves, and hands that to the shaders, which draw the sway. It sways only
/// while its window is open. Times are seconds.
class HairDisplacementController final : public Component {
 public:
  void Initialize(const HairConfig& config);
  /// Stills the renderers that it drove, and collects those that are below the root now.
  void RefreshControlledRenderers();

  /// Opens the window, for `timeLimit` unless the config leaves the sway unlimited.
  void EnableDisplacement(float timeLimit);
  void DisableDisplacement() { _displacing = false; }
  /// After `delay`, opens the window and holds a strength of `force`, from 0 to 1, for `time`.
  void AddForce(float force, float time, float delay);

 private:
  void OnFrame() override;
  void UpdateStrength(Vec3 moved);
  void UpdateDirection(Vec3 moved);
  void WriteToShaders() const;

  Ref<SceneObject> _transformCached;
  const HairConfig* _config = nullptr;
  bool _displacing = false;
  Vec3 _previousPosition = kZero;
  float _currentForce = 0, _targetForce = 0;  ///< from 0 to 1
  float _directionForce = 0;                  ///< towards the root's right, from -1 to 1
  float _timeLimit = 0;                       ///< left of the window
  float _applyForceTime = 0;                  ///< left of a push
  std::vector<Ref<Renderer>> _controllerMeshes;

  void Reset() { _transformCached = Owner(); }

  REFLECT(HairDisplacementController, _transformCached, Reset)
};

}  // namespace tresses
