#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/object_plan.hpp"

namespace tresses {

/// A file's tree of objects, ready to be built any number of times.
class Blueprint : public Object {
 public:
  /// Describes a file that is not JSON, such as a model, as a template's file would.
  using Importer = Json (*)(const std::string& path);

  Blueprint(std::string file, ObjectPlan plan) : _file(std::move(file)), _plan(std::move(plan)) {}

  static std::unique_ptr<Blueprint> Load(const std::string& path);
  /// Call it from a static initialiser; `extension` includes the dot.
  static bool AddImporter(std::string extension, Importer importer);

  const ObjectPlan& Plan() const { return _plan; }

  /// A new tree with all fields read and links resolved, which has not run and belongs to no scene.
  /// The first build also runs the components' checks.
  std::unique_ptr<SceneObject> Build() const;
  /// A tree that never runs, for reading what the file says.
  const SceneObject& Prototype() const;

 private:
  static std::unique_ptr<SceneObject> MakeObjects(const ObjectPlan& plan);
  template <class Visit>
  static void ForEachComponent(const ObjectPlan& plan, SceneObject& object, const std::string& path,
                               Visit& visit);

  std::string _file;
  ObjectPlan _plan;
  mutable std::unique_ptr<SceneObject> _prototype;
  mutable bool _checked = false;
};

}  // namespace tresses
