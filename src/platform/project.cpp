/*
 * Checks that a project has a scene to start in, an allowed number of layers, and no scene or
 * layer name twice; tags are not checked here.
 */
#include "platform/project.hpp"

#include "platform/scene/layers.hpp"

namespace tresses {

REGISTER_TYPE(ProjectConfig);

void ProjectConfig::Check(const Checker& check) const {
  check.That(!scenes.empty(), "scenes", "there must be one to start in");
  check.Unique(scenes, "scenes", [](const SceneEntry& scene) { return scene.name; });
  check.That(!layers.empty() && layers.size() <= Layers::kMost, "layers", "there must be 1 to 32");
  check.Unique(layers, "layers", [](const std::string& layer) { return layer; });
}

}  // namespace tresses
