/*
 * Checks the camera's content and finds states by id; a lookup finds nothing until `Initialize`
 * has filled the dictionary.
 */
#include "flow/camera/camera_config.hpp"

namespace tresses {

REGISTER_TYPE(CameraStateConfig);
REGISTER_TYPE(CameraConfig);
REGISTER_TYPE(CameraView);

void CameraStateConfig::Check(const Checker& check) const {
  // Both ends are excluded, since a perspective scale depends on the tangent of half the angle,
  // which is 0 or unbounded there.
  check.That(fieldOfView > 0 && fieldOfView < 180, "fieldOfView", "must lie between 0 and 180 degrees");
  check.That(clipping.x > 0 && clipping.x < clipping.y, "clipping", "must be 0 < near < far");
}

void CameraConfig::Initialize() {
  // The dictionary holds plain pointers to the assets' states. If an id is repeated, the later
  // state replaces the earlier.
  for (const Asset<CameraStateConfig>& state : cameraStates) _statesDictionary[state->stateId] = state.Get();
}

const CameraStateConfig* CameraConfig::GetCameraForState(std::string_view stateId) const {
  const auto found = _statesDictionary.find(stateId);
  return found == _statesDictionary.end() ? nullptr : found->second;
}

void CameraConfig::Check(const Checker& check) const {
  check.Unique(cameraStates, "cameraStates", [](const auto& state) { return state->stateId; });
  for (const Asset<CameraStateConfig>& state : cameraStates) OfferId<CameraStateConfig>(state->stateId);
}

}  // namespace tresses
