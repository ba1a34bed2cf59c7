/*
 * Copies a blueprint and hands the copy to World, placed in the holder's space if a world pose is
 * given.
 */
#include "platform/scene/template.hpp"

#include "platform/scene/scenes.hpp"
#include "platform/scene/world.hpp"

namespace tresses {

SceneObject& Instantiate(const Blueprint& blueprint, SceneObject* parent, const Pose* worldPose) {
  SceneObject& holder = parent ? *parent : Scenes::Get().RootHolder();
  std::unique_ptr<SceneObject> copy = blueprint.Build();
  if (worldPose) {
    copy->SetLocalPosition(holder.InverseTransformPoint(worldPose->position));
    // For a unit quaternion the conjugate is the inverse rotation.
    copy->SetLocalRotation(glm::conjugate(holder.Rotation()) * worldPose->rotation);
  }
  return World::Get().Adopt(std::move(copy), holder);
}

}  // namespace tresses
