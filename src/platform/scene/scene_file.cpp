/*
 * Reads a scene's JSON into its installers and one blueprint, and fails on any other key.
 */
#include "platform/scene/scene_file.hpp"

namespace tresses {

std::unique_ptr<SceneFile> SceneFile::Load(const std::string& path) {
  const Json json = Content::ReadJson(path);
  const ReadContext context{.file = path};
  const Reader reader(json, context);

  auto scene = std::make_unique<SceneFile>();
  ObjectPlan plan;
  for (const auto& [key, value] : reader.Members()) {
    const Reader member = reader.Member(key, value);
    if (key == "installers") {
      member.Into(scene->installers);
    } else if (key == "objects") {
      // `plan` itself stays nameless and becomes the root; the listed objects are its children,
      // appended in the list's order.
      ReadChildren(member, plan);
    } else {
      member.Fail("a scene has no such field");
    }
  }
  scene->objects = std::make_unique<Blueprint>(path, std::move(plan));
  return scene;
}

}  // namespace tresses
