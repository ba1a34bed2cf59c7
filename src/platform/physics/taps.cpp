/*
 * Casts a ray from the main camera through the pressed pixel, no farther than its far plane, and
 * calls OnTapped on the live components of the object hit first.
 */
#include "platform/physics/taps.hpp"

#include "platform/host/input.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/ui.hpp"

namespace tresses {

void Taps::Deliver() {
  const Camera* camera = Camera::Main();
  if (!Input::PointerPressed() || Ui::HasPointer() || !camera) return;
  const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
  if (const auto hit = Physics::Raycast(ray, camera->farClip, camera->SeenLayers())) {
    ForEachLive(hit->collider->Owner(), [](Component& component) { component.OnTapped(); });
  }
}

}  // namespace tresses
