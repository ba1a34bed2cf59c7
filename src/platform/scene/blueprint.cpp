#include "platform/scene/blueprint.hpp"

#include "platform/scene/world.hpp"

namespace tresses {
namespace {

NameMap<Blueprint::Importer>& Importers() {
  static NameMap<Blueprint::Importer> importers;
  return importers;
}

/// Its objects' fields, which name the models, meshes and other templates that copies of it will show, are
/// read only when it is first built: the prototype does that ahead of play.
const bool kOpensTemplates = Content::AddOpener(
    typeid(Blueprint), [](Object& blueprint) { static_cast<Blueprint&>(blueprint).Prototype(); });

}  // namespace

bool Blueprint::AddImporter(std::string extension, Importer importer) {
  return Importers().emplace(std::move(extension), importer).second;
}

std::unique_ptr<Blueprint> Blueprint::Load(const std::string& path) {
  const auto importer = Importers().find(std::filesystem::path(path).extension().string());
  const Json json = importer == Importers().end() ? Content::ReadJson(path) : importer->second(path);
  ObjectPlan plan;
  ReadObjectPlan(Reader(json, {.file = path}), plan);
  return std::make_unique<Blueprint>(path, std::move(plan));
}

std::unique_ptr<SceneObject> Blueprint::MakeObjects(const ObjectPlan& plan) {
  auto object = std::make_unique<SceneObject>(plan.name);
  object->tag = plan.tag;
  object->layer = plan.layer;
  object->_activeSelf = object->_active = plan.active;
  object->SetLocalPosition(plan.position);
  object->SetLocalRotation(plan.rotation);
  object->SetLocalScale(plan.scale);
  for (const ObjectPlan::Part& part : plan.components) {
    Component& component =
        *object->_components.emplace_back(static_cast<Component*>(part.type->create().release()));
    component._owner = object.get();
    component._inject = part.type->inject;
    component._enabled = part.enabled;
  }
  for (const ObjectPlan& child : plan.children) object->Hold(MakeObjects(child)).RefreshActive();
  return object;
}

/// Calls `visit(part, component, field)`, where `field` says where the component stands in the file.
template <class Visit>
void Blueprint::ForEachComponent(const ObjectPlan& plan, SceneObject& object, const std::string& path,
                                 Visit& visit) {
  const std::string prefix = plan.name.empty() ? path : path + plan.name + "/";
  for (size_t i = 0; i < plan.components.size(); ++i) {
    visit(plan.components[i], *object._components[i], prefix + plan.components[i].key);
  }
  for (size_t i = 0; i < plan.children.size(); ++i)
    ForEachComponent(plan.children[i], *object._children[i], prefix, visit);
}

std::unique_ptr<SceneObject> Blueprint::Build() const {
  // All objects exist before any field is read, so that a link may point forwards.
  std::unique_ptr<SceneObject> root = MakeObjects(_plan);
  auto read = [&](const ObjectPlan::Part& part, Component& component, const std::string& field) {
    part.type->Read(component,
                    Reader(part.fields, {.file = _file, .field = field, .holder = &component.Owner()}));
  };
  ForEachComponent(_plan, *root, "", read);

  auto check = [&](const ObjectPlan::Part&, Component& component, const std::string& field) {
    component.Check(Checker(_file, field));
  };
  if (!_checked) ForEachComponent(_plan, *root, "", check);
  _checked = true;
  World::OnBuilt.Raise(*root, _file);
  return root;
}

const SceneObject& Blueprint::Prototype() const {
  if (_prototype) return *_prototype;
  std::unique_ptr<SceneObject> built = Build();
  // A config that the tree refers to may have asked for the prototype meanwhile, and may hold on to it.
  if (!_prototype) _prototype = std::move(built);
  return *_prototype;
}

}  // namespace tresses
